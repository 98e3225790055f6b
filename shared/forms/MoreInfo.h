#pragma once

#include <QDialog>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

// The two-column information dialog: property names and their folder or file paths. Right-clicking
// a row offers to show the row's folder in the file manager.
class Tf_MoreInfo final : public QDialog
{
    Q_OBJECT
public:
    explicit Tf_MoreInfo(QWidget *parent = nullptr);
    Tf_MoreInfo(const Tf_MoreInfo &) = delete;
    Tf_MoreInfo &operator=(const Tf_MoreInfo &) = delete;

    // Appends a row: `key` in the property column (read-only), `value` in the content column.
    void addRow(const QString &key, const QString &value);
    // The content of the row (empty when there is no such row).
    QString rowValue(int row) const;

    // Opens the folder of the current row's value: the value itself when it is an existing folder,
    // else its folder part. Nothing happens without a current row or a folder part.
    void Verzeichnisanzeigen1Click();

    QTableWidget *ve = nullptr;
    QLabel *lbHint = nullptr;
    QPushButton *bnOK = nullptr;
    QMenu *popDir = nullptr;
    QAction *Verzeichnisanzeigen1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void veContextMenu(const QPoint &at);

    bool centred = false;
};
