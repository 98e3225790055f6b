/*
 * Shows the files of one directory in a list box and runs the file commands of its context menu.
 * SetDirectory and SetMask lead to RefillList, which finds the files for each mask and keeps their
 * records in `records`; each list item holds a raw pointer to its record in a custom data role.
 * Initsort reorders the items without touching ownership. The view type sets the item height and
 * the column layout through frSetlbWidth. In the Imagelist view a thumbnail pass over the picture
 * cache runs after each fill and is stopped before the list is rebuilt. Commands act on the
 * current or selected rows and refill the list after changing files.
 */
#include "shared/forms/FileBox.h"

#include "platform/Platform.h"
#include "shared/FileTools.h"
#include "shared/FrameVars.h"
#include "shared/PathTools.h"
#include "shared/PictureCodecs.h"
#include "shared/SystemInfo.h"
#include "shared/TextFields.h"
#include "shared/TextTrim.h"
#include "shared/forms/FrameInput.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace
{

// Holds the address of the item's TFR_FileInfo, which stays valid only while `records` keeps that
// record.
constexpr int RecordRole = Qt::UserRole + 1;
constexpr qint64 ThumbnailSizeLimit = 100000000;

class FileItemDelegate final : public QStyledItemDelegate
{
public:
    explicit FileItemDelegate(TFrame_FileBox *frame) : QStyledItemDelegate(frame), frame(frame) {}
    // Fills the cell with the highlight or base brush and sets the matching pen and font before
    // the frame draws the content; save and restore keep these settings from leaking into the next
    // item.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        frame->lbFilesDrawItem(*painter, option.rect, index.row(), selected);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Details rows span the viewport; other views use the column width that frSetlbWidth
        // computed, at least 1 pixel.
        const int width = frame->ViewType() == QLatin1String("Details") ? frame->Files->viewport()->width()
                                                                        : qMax(frame->frActColumnWidth, 1);
        return QSize(width, frame->itemHeight());
    }

private:
    TFrame_FileBox *frame;
};

// The list box's items as the thumbnail pass sees them. The frame may go while the pass lets the
// user interface work; then there are no items left.
class ListItems final : public MinipicList
{
public:
    explicit ListItems(TFrame_FileBox *frame) : frame(frame) {}
    int count() const override { return frame ? frame->Files->count() : 0; }
    TFR_FileInfo *item(int i) override { return frame ? frame->GetFileObject(i) : nullptr; }
    void repaintItem(int i) override
    {
        // The bound check covers a list that shrank while the pass was running.
        if (frame && i < frame->Files->count())
            frame->Files->viewport()->update(frame->Files->visualItemRect(frame->Files->item(i)));
    }

private:
    QPointer<TFrame_FileBox> frame;
};

} // namespace

TFrame_FileBox::TFrame_FileBox(QWidget *parent) : QFrame(parent)
{
    const QString os = GetOSName();
    // Windows Server 2003 is treated as Unknown, so it never gets the taller Vista and Seven item
    // heights used below.
    AktOS = os == QLatin1String("Windows Server 2003") ? QStringLiteral("Unknown") : os;

    Files = new QListWidget(this);
    Files->setObjectName(QStringLiteral("Files"));
    Files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The delegate draws every item and gives its size; with uniform item sizes the view can take
    // one size hint for all items.
    Files->setItemDelegate(new FileItemDelegate(this));
    Files->setUniformItemSizes(true);
    Files->setFlow(QListView::TopToBottom);
    Files->setResizeMode(QListView::Adjust);
    Files->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter catches releases of F5 on the list to refill it.
    Files->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Files);

    PopFileMenu = new QMenu(this);
    // Stores each new action in its member; an entry given a null handler gets no connection.
    auto add = [this](QAction *&action, const QString &text, void (TFrame_FileBox::*handler)()) {
        action = PopFileMenu->addAction(text);
        if (handler)
            connect(action, &QAction::triggered, this, handler);
    };
    add(mnu_OpenFile, tr("Öffnen"), &TFrame_FileBox::mnu_OpenFileClick);
    add(mnu_OpenFileWith, tr("Öffnen mit..."), &TFrame_FileBox::mnu_OpenFileWithClick);
    PopFileMenu->addSeparator();
    add(mnu_CopyFile, tr("Kopieren"), &TFrame_FileBox::mnu_CopyFileClick);
    add(mnu_InsertFile, tr("Einfügen"), &TFrame_FileBox::mnu_InsertFileClick);
    add(mnu_RenameFile, tr("Umbenennen"), &TFrame_FileBox::mnu_RenameFileClick);
    add(DateinameinZwischenablage1, tr("Dateiname mit Pfad in Zwischenablage kopieren"),
        &TFrame_FileBox::DateinameinZwischenablage1Click);
    add(NurDateinameinZwischenablagekopieren1, tr("Dateiname (ohne Pfad) in Zwischenablage kopieren"),
        &TFrame_FileBox::NurDateinameinZwischenablagekopieren1Click);
    PopFileMenu->addSeparator();
    add(mnu_DeleteFile, tr("Löschen"), &TFrame_FileBox::mnu_DeleteFileClick);
    PopFileMenu->addSeparator();
    add(mnu_ShowProperties, tr("Eigenschaften"), &TFrame_FileBox::mnu_ShowPropertiesClick);
    PopFileMenu->addSeparator();
    add(mnu_ShowHiddenfiles, tr("Versteckte Dateien anzeigen"), nullptr);
    // Linux has no system attribute: the entry is kept for the menu's sake and changes nothing.
    add(mnu_ShowSysfiles, tr("Systemdateien anzeigen"), nullptr);
    mnu_ShowHiddenfiles->setCheckable(true);
    mnu_ShowSysfiles->setCheckable(true);

    connect(Files, &QListWidget::itemDoubleClicked, this, [this] { mnu_OpenFileClick(); });
    connect(Files, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopFileMenu->popup(Files->viewport()->mapToGlobal(at)); });
    // Starts at the list row height of 20 scaled pixels.
    setItemHeight(Scaled(20));
}

TFrame_FileBox::~TFrame_FileBox()
{
    // A pass that is running over this frame's items ends at its next item.
    if (TPicDBObj *store = PictureCacheDB(); store && store->InReading)
        store->StopReading = true;
}

void TFrame_FileBox::setItemHeight(int height)
{
    // The height is kept at 1 or more, and the list is laid out again so the delegate's new size
    // hint takes effect at once.
    ItemHeight = qMax(height, 1);
    Files->doItemsLayout();
}

TFR_FileInfo *TFrame_FileBox::GetFileObject(int index) const
{
    if (index < 0 || index >= Files->count())
        return nullptr;
    // Rows out of range give null; otherwise the stored address is cast back to the record it came
    // from.
    return reinterpret_cast<TFR_FileInfo *>(Files->item(index)->data(RecordRole).value<quintptr>());
}

QString TFrame_FileBox::GetFullFileName(int index) const
{
    const TFR_FileInfo *record = GetFileObject(index);
    return record ? record->FullName() : QString();
}

QString TFrame_FileBox::GetFileNameOnly(int index) const
{
    const TFR_FileInfo *record = GetFileObject(index);
    return record ? record->frFileName : QString();
}

void TFrame_FileBox::SetDirectory(const QString &value)
{
    // Paths that are not directories are ignored; the cache is loaded before the check for an
    // unchanged directory, so it exists even when the same directory is set again.
    if (!QFileInfo(value).isDir())
        return;
    if (FViewType == QLatin1String("Imagelist") && !PictureCacheDB())
        MakePictureCacheDB().Load_sldbBild();
    if (value == FDirectory)
        return;
    FDirectory = value;
    RefillList();
}

void TFrame_FileBox::SetMask(const QString &value)
{
    FMask = value;
    // Before a directory is set, only the mask is stored.
    if (!FDirectory.isEmpty())
        RefillList();
}

void TFrame_FileBox::UpdateFiles()
{
    RefillList();
}

void TFrame_FileBox::SetViewType(const QString &value)
{
    FViewType = value;
    const bool shown = isVisible();
    // The selection is kept in each record's bTmp across the change and restored afterwards.
    if (shown)
        SaveSelection();
    if (value == QLatin1String("Biglist")) {
        // Biglist rows are 48 scaled pixels on Vista and Seven and 40 on other systems.
        const bool newer = AktOS == QLatin1String("Windows Vista") || AktOS == QLatin1String("Windows Seven");
        setItemHeight(Scaled(newer ? 48 : 40));
        frSetlbWidth();
    } else if (value == QLatin1String("Imagelist")) {
        SetImageSize(FImageSize);
        if (shown)
            RefillList();
    } else {
        setItemHeight(Scaled(20));
        frSetlbWidth();
    }
    if (shown) {
        RestoreSelection();
        Files->viewport()->update();
    }
}

void TFrame_FileBox::SetImageSize(int value)
{
    if (FViewType != QLatin1String("Imagelist"))
        return;
    if (!PictureCacheDB())
        MakePictureCacheDB();
    // Only the listed sizes are taken; any other value leaves size and height as they were,
    // although the cache has already been created.
    if (value != 16 && value != 20 && value != 32 && value != 48 && value != 64 && value != 96 && value != 128)
        return;
    FImageSize = value;
    const bool newer = AktOS == QLatin1String("Windows Vista") || AktOS == QLatin1String("Windows Seven");
    // The row is the image plus a caption line: e.g. 64 at scale 1 gives 84, or 88 on Vista and
    // Seven.
    setItemHeight(value + Scaled(newer ? 24 : 20));
    if (frUseAutoColumn)
        frSetlbWidth();
}

void TFrame_FileBox::SaveSelection()
{
    for (int i = 0; i < Files->count(); ++i)
        if (TFR_FileInfo *record = GetFileObject(i))
            record->bTmp = Files->item(i)->isSelected();
}

void TFrame_FileBox::RestoreSelection()
{
    for (int i = 0; i < Files->count(); ++i)
        if (TFR_FileInfo *record = GetFileObject(i)) {
            Files->item(i)->setSelected(record->bTmp);
            // bTmp is cleared after use, so a later restore without a save finds no stale flags.
            record->bTmp = false;
        }
}

// Takes pointers only; the records stay owned by `records`, so clearing the list deletes only the
// items.
void TFrame_FileBox::fillList(std::vector<TFR_FileInfo *> order)
{
    Files->clear();
    for (TFR_FileInfo *record : order) {
        auto *item = new QListWidgetItem(record->frFileName);
        item->setData(RecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(record)));
        Files->addItem(item);
    }
}

void TFrame_FileBox::Initsort(bool StopUpdate)
{
    if (StopUpdate)
        Files->setUpdatesEnabled(false);
    // Collects the records in their current row order and sums their sizes into frATotalSize, then
    // sorts them by frSortType and frDownSort and rebuilds the items.
    std::vector<TFR_FileInfo *> order;
    frATotalSize = 0;
    for (int i = 0; i < Files->count(); ++i)
        if (TFR_FileInfo *record = GetFileObject(i)) {
            order.push_back(record);
            frATotalSize += record->frFileSize;
        }
    SortFileRecords(order, frSortType, frDownSort);
    fillList(order);
    if (StopUpdate)
        Files->setUpdatesEnabled(true);
}

void TFrame_FileBox::StopThumbnailPass()
{
    TPicDBObj *store = PictureCacheDB();
    if (!store || !store->InReading)
        return;
    // The pass ends once it sees StopReading; the loop below gives it up to 500 ms of event
    // processing to do so, in slices of up to 50 ms.
    store->StopReading = true;
    // Inside the pass's own yield there is nothing to wait for: it ends as soon as it goes on.
    if (store->insideEvents())
        return;
    QElapsedTimer waited;
    waited.start();
    while (store->InReading && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void TFrame_FileBox::RunThumbnailPass()
{
    TPicDBObj *store = PictureCacheDB();
    if (FViewType != QLatin1String("Imagelist") || !store)
        return;
    StopThumbnailPass();
    // The stop flag is reset so that this pass can run, and the cache index is reloaded when its
    // file has changed on disk.
    store->StopReading = false;
    if (store->IndexChangedOnDisk())
        store->Load_sldbBild();
    ListItems items(this);
    store->LoadMinipics(items, ThumbnailSizeLimit);
}

void TFrame_FileBox::RefreshThumbnails()
{
    StopThumbnailPass();
    // Drops every record's thumbnail, so the next pass builds them again.
    for (auto &record : records)
        record->minipic = QImage();
    if (Files->count() > 0)
        Files->setCurrentRow(0);
    frSetlbWidth();
    RunThumbnailPass();
}

void TFrame_FileBox::RefillList()
{
    // Without a directory nothing is searched; only the thumbnails are refreshed.
    if (FDirectory.isEmpty()) {
        RefreshThumbnails();
        return;
    }
    QPointer<TFrame_FileBox> self(this);
    Files->setUpdatesEnabled(false);
    // A running pass is stopped before the clear, because it reads the list items and the records
    // about to be freed.
    if (FViewType == QLatin1String("Imagelist"))
        StopThumbnailPass();
    Files->clear();
    records.clear();
    slFileTypes.clear();
    const FindOptions options{mnu_ShowHiddenfiles->isChecked(), frFilter};
    // Masks are ';'-separated fields numbered from 1; e.g. "*.png;*.jpg" gives two searches whose
    // records are appended in that order.
    for (int i = 1; i <= FieldCount(QLatin1Char(';'), FMask); ++i) {
        const QString mask = GetField(QLatin1Char(';'), FMask, i);
        FileRecords found = frFindAllFiles(AddBackslash(FDirectory) + mask, options, &slFileTypes);
        for (auto &record : found)
            records.push_back(std::move(record));
    }
    std::vector<TFR_FileInfo *> order;
    for (auto &record : records)
        order.push_back(record.get());
    fillList(order);
    // fillList puts the records in the order they were found; Initsort then reads them back from
    // the rows and sorts them.
    Initsort(false);
    if (Files->count() > 0)
        Files->setCurrentRow(0);
    Files->setUpdatesEnabled(true);
    frSetlbWidth();
    if (frFileNrLabel)
        frFileNrLabel->setText(QString::number(Files->count()) + QStringLiteral(" Files"));
    if (frDirInfo)
        frDirInfo->setText(FDirectory);
    emit filesRefilled();
    // The pass starts after filesRefilled is emitted, so listeners see the complete list first.
    RunThumbnailPass();
}

void TFrame_FileBox::frSetlbWidth()
{
    const int listWidth = Files->viewport()->width();
    // Imagelist with automatic columns: square grid cells the size of the item height, wrapping
    // into columns.
    if (FViewType == QLatin1String("Imagelist") && frUseAutoColumn) {
        frActColumnWidth = ItemHeight;
        Files->setWrapping(true);
        Files->setGridSize(QSize(ItemHeight, ItemHeight));
        Files->doItemsLayout();
        return;
    }
    if (FViewType == QLatin1String("Details") || !frUseAutoColumn || Files->count() == 0) {
        // An empty list in an auto-column view keeps its old layout; Details, fixed-column views
        // and empty lists otherwise get one unwrapped column as wide as the viewport.
        if (Files->count() == 0 && frUseAutoColumn && FViewType != QLatin1String("Details"))
            return;
        Files->setWrapping(false);
        Files->setGridSize(QSize());
        frActColumnWidth = listWidth;
        Files->doItemsLayout();
        return;
    }
    const QFontMetrics metrics(Files->font());
    const bool big = FViewType == QLatin1String("Biglist");
    // A Biglist column fits at least a sample date-and-size line plus 45 pixels; each name adds 48
    // pixels in Biglist or 30 otherwise, and the widest is then capped by the viewport and
    // frMaxColumnWidth.
    int w = big ? metrics.horizontalAdvance(QStringLiteral("22.12.2004 23:45, 450 kb")) + 45 : 0;
    const int extra = big ? 48 : 30;
    for (int i = 0; i < Files->count(); ++i)
        w = qMax(w, metrics.horizontalAdvance(Files->item(i)->text()) + extra);
    w = qMin(qMin(w, listWidth), frMaxColumnWidth);
    // Wrapping starts when fewer rows fit than there are items; e.g. a 400-pixel viewport with
    // 20-pixel rows holds 20, so 21 files wrap into a second column.
    if (Files->viewport()->height() / qMax(ItemHeight, 1) < Files->count()) {
        frActColumnWidth = w;
        Files->setWrapping(true);
    } else {
        frActColumnWidth = qMin(w, listWidth);
        Files->setWrapping(false);
    }
    Files->setGridSize(QSize(qMax(frActColumnWidth, 1), ItemHeight));
    Files->doItemsLayout();
}

void TFrame_FileBox::DrawMiniPic(int cellWidth, QPainter &canvas, int left, int top, const QImage &bitmap) const
{
    if (bitmap.width() == 0)
        return;
    int w = bitmap.width(), h = bitmap.height();
    // Larger pictures are shrunk to fit FImageSize; smaller ones keep their own size.
    if (w > FImageSize || h > FImageSize)
        ScaleToFit(FImageSize, FImageSize, w, h);
    const int x = (cellWidth - w) / 2;
    // Centres the image across the cell and within the item height less the 20 scaled caption
    // pixels; e.g. cell 84, image 64 and height 84 at scale 1 give x 10 and y 0.
    const int y = (ItemHeight - Scaled(20) - h) / 2;
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is drawn one pixel inside the computed box on every side.
    canvas.drawImage(QRect(left + x + 1, top + y + 1, w - 2, h - 2), bitmap);
}

void TFrame_FileBox::lbFilesDrawItem(QPainter &, const QRect &, int, bool) {}

bool TFrame_FileBox::eventFilter(QObject *watched, QEvent *event)
{
    // F5 acts on key release, and the event is still passed on.
    if (watched == Files && event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F5)
        UpdateFiles();
    return QFrame::eventFilter(watched, event);
}

int TFrame_FileBox::currentIndex() const
{
    if (Files->count() == 0)
        return -1;
    // When there are items but no current row, row 0 counts as current.
    return Files->currentRow() >= 0 ? Files->currentRow() : 0;
}

QList<int> TFrame_FileBox::selectedIndexes() const
{
    QList<int> rows;
    for (int i = 0; i < Files->count(); ++i)
        if (Files->item(i)->isSelected())
            rows << i;
    return rows;
}

// ---- commands ----

namespace
{

// The desktop's programs for the file, offered in a list; false when none could be started.
bool chooseProgramFor(const QString &path)
{
    Shell &shell = Platform::current().shell();
    const QList<Shell::Application> programs = shell.applicationsFor(path);
    if (programs.isEmpty())
        return false;
    QStringList names;
    for (const Shell::Application &program : programs)
        names << program.name;
    const int chosen =
        Platform::current().dialogs().chooseItem(TFrame_FileBox::tr("Öffnen mit..."), ExtractFileName(path), names);
    if (chosen < 0)
        return true; // the user changed his mind
    return shell.openWithApplication(path, programs[chosen].id);
}

void cannotOpen()
{
    Platform::current().dialogs().showMessage(
        TFrame_FileBox::tr("Konnte Datei nicht öffnen, Datei entweder nicht vorhanden oder Typ unbekannt!"));
}

} // namespace

void TFrame_FileBox::mnu_OpenFileClick()
{
    const int i = currentIndex();
    if (i < 0)
        return;
    const QString path = GetFullFileName(i);
    // The desktop's default handler is tried first; the program list is offered only when that
    // fails, and the error appears when the list also fails or is empty.
    if (!Platform::current().shell().open(path) && !chooseProgramFor(path))
        cannotOpen();
}

void TFrame_FileBox::mnu_OpenFileWithClick()
{
    const int i = currentIndex();
    if (i >= 0 && !chooseProgramFor(GetFullFileName(i)))
        cannotOpen();
}

void TFrame_FileBox::mnu_CopyFileClick()
{
    QStringList paths;
    for (int i : selectedIndexes())
        paths << GetFullFileName(i);
    // The paths go to the clipboard as files, which the paste command reads back.
    if (!paths.isEmpty())
        Platform::current().clipboard().setFiles(paths);
}

void TFrame_FileBox::mnu_InsertFileClick()
{
    Platform &platform = Platform::current();
    if (FDirectory.isEmpty() || !platform.clipboard().hasFiles())
        return;
    const QDir target(FDirectory);
    for (const QString &source : platform.clipboard().files()) {
        const QFileInfo from(source);
        // Directories and missing paths on the clipboard are skipped.
        if (!from.isFile())
            continue;
        QString name = from.fileName();
        if (target.exists(name)) {
            // Comparing canonical paths makes the same-folder check hold through symlinks and
            // different spellings of a path.
            if (QFileInfo(from.absolutePath()).canonicalFilePath() == QFileInfo(FDirectory).canonicalFilePath()) {
                // Pasted where it came from: a copy beside it.
                name = CopyNameFor(name, [&target](const QString &n) { return target.exists(n); });
            } else {
                const int answer = platform.dialogs().choose(
                    tr("Datei einfügen"), tr("Die Datei \"%1\" gibt es hier schon. Soll sie ersetzt werden?").arg(name),
                    {tr("Ersetzen"), tr("Überspringen"), tr("Abbrechen")});
                // The button order decides: 0 replaces, 1 skips this file, and any other answer
                // stops the paste.
                if (answer == 1)
                    continue;
                if (answer != 0)
                    break;
            }
        }
        // A failed copy is reported, and the paste goes on with the next file.
        if (!CopyFileKeepAttributes(from.absoluteFilePath(), target.filePath(name)))
            platform.dialogs().showMessage(tr("Die Datei \"%1\" konnte nicht kopiert werden.").arg(from.fileName()));
    }
    // The list is refilled even when nothing was copied or the paste was stopped.
    RefillList();
}

void TFrame_FileBox::mnu_RenameFileClick()
{
    const int i = currentIndex();
    if (i < 0)
        return;
    const QString oldPath = GetFullFileName(i);
    TFrameInput input(this);
    // The frame's own texts are the English ones.
    input.setWindowTitle(QStringLiteral("Rename file..."));
    input.lbPrompt->setText(QStringLiteral("Enter a new name:"));
    input.edInput->setText(GetFileNameOnly(i));
    if (input.exec() != QDialog::Accepted)
        return;
    const QString name = input.edInput->text();
    if (name.isEmpty() || name == GetFileNameOnly(i))
        return;
    // A slash would move the file into another folder, and "." and ".." name directories, so these
    // names are refused.
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String("..")) {
        Platform::current().dialogs().showMessage(tr("\"%1\" ist kein gültiger Dateiname.").arg(name));
        return;
    }
    const QString newPath = AddBackslash(FDirectory) + name;
    // A rename never replaces another file.
    if (QFileInfo::exists(newPath)) {
        Platform::current().dialogs().showMessage(tr("Die Datei \"%1\" gibt es schon.").arg(name));
        return;
    }
    if (!MoveFileKeepAttributes(oldPath, newPath)) {
        Platform::current().dialogs().showMessage(tr("Die Datei konnte nicht umbenannt werden."));
        return;
    }
    RefillList();
    // After the refill, the renamed file is found by its new full path and made current and
    // selected.
    for (int k = 0; k < Files->count(); ++k)
        if (GetFullFileName(k) == newPath) {
            Files->setCurrentRow(k);
            Files->item(k)->setSelected(true);
        }
}

void TFrame_FileBox::DateinameinZwischenablage1Click()
{
    QStringList lines;
    for (int i : selectedIndexes())
        lines << GetFullFileName(i);
    // Each path goes on its own line with CR LF, and TrimControls is applied to the joined text.
    if (!lines.isEmpty())
        Platform::current().clipboard().setText(TrimControls(lines.join(QStringLiteral("\r\n"))));
}

void TFrame_FileBox::NurDateinameinZwischenablagekopieren1Click()
{
    QStringList lines;
    for (int i : selectedIndexes())
        lines << GetFileNameOnly(i);
    if (!lines.isEmpty())
        Platform::current().clipboard().setText(TrimControls(lines.join(QStringLiteral("\r\n"))));
}

void TFrame_FileBox::mnu_DeleteFileClick()
{
    // Holding Shift while choosing the command deletes for good; otherwise the files go to the
    // trash.
    DeleteSelectedFiles(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
}

void TFrame_FileBox::DeleteSelectedFiles(bool forGood)
{
    QStringList paths;
    for (int i : selectedIndexes())
        paths << GetFullFileName(i);
    if (paths.isEmpty())
        return;
    Platform &platform = Platform::current();
    // %n puts the count into the question, e.g. three selected files give "Sollen 3 Datei(en)
    // ...".
    const QString question =
        forGood ? tr("Sollen %n Datei(en) endgültig gelöscht werden?", nullptr, int(paths.size()))
                : tr("Sollen %n Datei(en) in den Papierkorb verschoben werden?", nullptr, int(paths.size()));
    if (!platform.dialogs().askYesNo(tr("Löschen"), question))
        return;
    if (!(forGood ? platform.shell().deleteFilesForGood(paths) : platform.shell().deleteFiles(paths)))
        platform.dialogs().showMessage(tr("Nicht alle Dateien konnten gelöscht werden."));
    // The list is refilled even after a partial failure, so the files that are gone leave the
    // list.
    RefillList();
}

void TFrame_FileBox::mnu_ShowPropertiesClick()
{
    const int i = currentIndex();
    // Shows only the current file's properties, not those of the whole selection.
    if (i >= 0)
        Platform::current().shell().showProperties(GetFullFileName(i));
}
