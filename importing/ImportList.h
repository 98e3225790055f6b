#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// The import dialog's check list (lbProj): one file path an item, each checked or not. A model
// rather than a list of widgets, so a clipboard of a million names still opens at once.
class ImportList final : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ImportList(QObject *parent = nullptr);

    // Replaces the items; every one is checked.
    void setFiles(const QStringList &files);
    int count() const { return int(files.size()); }
    QString file(int row) const { return files.value(row); }
    bool isChecked(int row) const { return row >= 0 && row < count() && checked[size_t(row)]; }
    void setChecked(int row, bool on);
    void setAllChecked(bool on);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList files;
    std::vector<bool> checked;
};
