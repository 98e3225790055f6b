#pragma once

#include "shared/forms/FileBox.h"

class QComboBox;
class QHeaderView;
class QToolButton;

// The file list frame that windows place: a tool bar (views, picture size, filter, refresh, file
// count), a column header that sorts, a bottom line with the folder and the total size, and the
// drawing of the items in the views "Details", "List", "Biglist" and "Imagelist".
class TFrame_FileBoxExt1 : public TFrame_FileBox
{
    Q_OBJECT
public:
    explicit TFrame_FileBoxExt1(QWidget *parent = nullptr);

    QWidget *pnFunc = nullptr;
    QToolButton *bnDetails = nullptr, *bnList = nullptr, *bnBiglist = nullptr, *bnImageList = nullptr,
                *bnSize = nullptr, *bnClear = nullptr, *bnUpdateFiles = nullptr;
    QComboBox *edFilter = nullptr;
    QLabel *lbFileCount = nullptr;
    QHeaderView *hcFiles = nullptr;
    QLabel *pnDirInfo = nullptr;
    QLabel *lbSize = nullptr;
    QMenu *PopPicSize = nullptr;

    void edFilterChange(const QString &text);
    void bnClearClick();
    void bnUpdateFilesClick();
    void hcFilesSectionClick(int section);
    void PopPicSizeItemClick(int size);
    void PopPicSizePopup();
    void FrameResize();
    void lbFilesDrawItem(QPainter &painter, const QRect &rect, int index, bool selected) override;
    void hcFilesDrawSection(QPainter &painter, const QRect &rect, int section) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
