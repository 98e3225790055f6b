#pragma once

#include <QStyledItemDelegate>

class IdeImageList;

// Draws one line of an IDE name list: the name's picture at left + 2 and the name at left + 24,
// both one pixel below the top, on a line 18 pixels high. Delphi lines take the picture whose index
// is the line's row; Lazarus lines take the Lazarus picture that fits the name.
class IdeVersionDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Kind { Delphi, Lazarus };

    static constexpr int ItemHeight = 18;

    // `pictures` must outlive the delegate.
    IdeVersionDelegate(Kind kind, const IdeImageList &pictures, QObject *parent = nullptr);

    Kind kind() const { return listKind; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    Kind listKind;
    const IdeImageList &pictures;
};

// The drawing of one line with the painter's brush and pen, for any list that shows the names of
// cbDVersions (`index` = the version index) or of CBLVersions.
void cbDVersionsDrawItem(QPainter &painter, const QRect &rect, int index, const QString &text,
                         const IdeImageList &ilDelphi);
void CBLVersionsDrawItem(QPainter &painter, const QRect &rect, const QString &text, const IdeImageList &ilLaz);
