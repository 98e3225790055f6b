#pragma once

#include "shared/FileBoxTools.h"
#include "shared/PictureStore.h"

#include <QFrame>
#include <QStringList>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPainter;
class QWidget;

// The file list frame: the files of one folder that match the masks, sorted, filtered, with their
// thumbnails in the view "Imagelist" and file commands on a pop-up menu. The items are drawn by
// the derived frame (FileBoxExt1.h), which is the one windows place.
class TFrame_FileBox : public QFrame
{
    Q_OBJECT
public:
    explicit TFrame_FileBox(QWidget *parent = nullptr);
    ~TFrame_FileBox() override;

    // Properties.
    QString ViewType() const { return FViewType; }
    void SetViewType(const QString &value);
    QString Directory() const { return FDirectory; }
    void SetDirectory(const QString &value);
    QString Mask() const { return FMask; }
    void SetMask(const QString &value);
    int ImageSize() const { return FImageSize; }
    void SetImageSize(int value);

    void UpdateFiles();
    TFR_FileInfo *GetFileObject(int index) const;
    QString GetFullFileName(int index) const;
    QString GetFileNameOnly(int index) const;
    void SaveSelection();
    void RestoreSelection();
    void Initsort(bool StopUpdate);
    void frSetlbWidth();
    // Draws a thumbnail centred in the cell of width `cellWidth`.
    void DrawMiniPic(int cellWidth, QPainter &canvas, int left, int top, const QImage &bitmap) const;
    int itemHeight() const { return ItemHeight; }

    // Commands of the pop-up menu.
    void mnu_OpenFileClick();
    void mnu_OpenFileWithClick();
    void mnu_CopyFileClick();
    void mnu_InsertFileClick();
    void mnu_RenameFileClick();
    void DateinameinZwischenablage1Click();
    void NurDateinameinZwischenablagekopieren1Click();
    void mnu_DeleteFileClick();
    void DeleteSelectedFiles(bool forGood);
    void mnu_ShowPropertiesClick();

    QListWidget *Files = nullptr;
    QMenu *PopFileMenu = nullptr;
    QAction *mnu_OpenFile = nullptr, *mnu_OpenFileWith = nullptr, *mnu_CopyFile = nullptr, *mnu_InsertFile = nullptr,
            *mnu_RenameFile = nullptr, *DateinameinZwischenablage1 = nullptr,
            *NurDateinameinZwischenablagekopieren1 = nullptr, *mnu_DeleteFile = nullptr, *mnu_ShowProperties = nullptr,
            *mnu_ShowHiddenfiles = nullptr, *mnu_ShowSysfiles = nullptr;

    // Fields.
    QString AktOS;
    QString frSortType = QStringLiteral("Datei");
    bool frDownSort = true;
    bool frUseAutoColumn = false;
    QString frFilter;
    QLabel *frFileNrLabel = nullptr;
    QLabel *frDirInfo = nullptr;
    QString frUserExtList;
    int frMaxColumnWidth = 300;
    int frActColumnWidth = 0;
    qint64 frATotalSize = 0;
    QStringList slFileTypes;

    // Draws one item; the derived frame does.
    virtual void lbFilesDrawItem(QPainter &painter, const QRect &rect, int index, bool selected);

signals:
    void filesRefilled();

protected:
    void RefillList();
    void RefreshThumbnails();
    void StopThumbnailPass();
    void RunThumbnailPass();
    void setItemHeight(int height);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The current item (0 when there is none); -1 for an empty list.
    int currentIndex() const;
    QList<int> selectedIndexes() const;

    QString FViewType = QStringLiteral("Details");
    QString FDirectory;
    QString FMask = QStringLiteral("*.*");
    int FImageSize = 96;
    int ItemHeight = 20;

private:
    void fillList(std::vector<TFR_FileInfo *> order);
    FileRecords records;
    int refillGeneration = 0;
};
