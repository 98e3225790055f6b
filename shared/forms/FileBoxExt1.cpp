/*
 * The derived file list frame: it puts a tool bar above the inherited list, with view-type
 * buttons, a thumbnail size menu, a filter combo box, a refresh button and a file count. Below the
 * tool bar sits a hand-painted column header, and under the list a line with the folder info and
 * the total size. Each list item is drawn according to FViewType, and the Details view lines its
 * columns up with the header's sections. A header click either changes the sort column or reverses
 * the direction, then resorts while keeping the selection. On each resize the first column
 * stretches to fill the width the other three leave.
 */
#include "shared/forms/FileBoxExt1.h"

#include "platform/Platform.h"
#include "shared/DateMarks.h"
#include "shared/Drawing.h"
#include "shared/FormatSettings.h"
#include "shared/FrameVars.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"
#include "shared/ThemeColours.h"
#include "shared/forms/ControlTools.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The column header, drawn by the frame.
class FileHeader final : public QHeaderView
{
public:
    // The frame pointer is kept only so that section painting can be handed to hcFilesDrawSection.
    explicit FileHeader(TFrame_FileBoxExt1 *frame) : QHeaderView(Qt::Horizontal, frame), frame(frame) {}

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        // Saving and restoring the painter keeps the frame's pen changes from leaking into the
        // painting of the next section.
        painter->save();
        frame->hcFilesDrawSection(*painter, rect, logicalIndex);
        painter->restore();
    }

private:
    TFrame_FileBoxExt1 *frame;
};

// Header labels double as sort keys: a label is compared with frSortType, whose default "Datei" is
// the first column's label.
QString headerText(const QHeaderView *header, int section)
{
    return header->model()->headerData(section, Qt::Horizontal).toString();
}

} // namespace

TFrame_FileBoxExt1::TFrame_FileBoxExt1(QWidget *parent) : TFrame_FileBox(parent)
{
    frUseAutoColumn = true;
    // Relies on the base frame having a vertical layout: the tool bar and header are inserted
    // above the list, and the bottom line is appended after it.
    auto *outer = qobject_cast<QVBoxLayout *>(layout());

    pnFunc = new QWidget(this);
    auto *bar = new QHBoxLayout(pnFunc);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    // Creates an auto-raised tool button with a standard style icon, adds it to the bar and stores
    // it through the referenced member pointer.
    auto button = [this, bar](QToolButton *&b, const QString &hint, QStyle::StandardPixmap picture) {
        b = new QToolButton(pnFunc);
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(picture));
        b->setAutoRaise(true);
        bar->addWidget(b);
    };
    // A hint's text up to "|" is the tool tip.
    button(bnDetails, tr("Details zeigen|").section(QLatin1Char('|'), 0, 0), QStyle::SP_FileDialogDetailedView);
    button(bnList, tr("Listenansicht|").section(QLatin1Char('|'), 0, 0), QStyle::SP_FileDialogListView);
    button(bnBiglist, tr("Große Symbole|").section(QLatin1Char('|'), 0, 0), QStyle::SP_FileDialogContentsView);
    button(bnImageList, tr("Bildliste|").section(QLatin1Char('|'), 0, 0), QStyle::SP_FileDialogInfoView);
    // The group makes the four view buttons exclusive; Details starts checked to match the default
    // FViewType.
    auto *views = new QButtonGroup(this);
    for (QToolButton *b : {bnDetails, bnList, bnBiglist, bnImageList}) {
        b->setCheckable(true);
        views->addButton(b);
    }
    bnDetails->setChecked(true);
    connect(bnDetails, &QToolButton::clicked, this, [this] { SetViewType(QStringLiteral("Details")); });
    connect(bnList, &QToolButton::clicked, this, [this] { SetViewType(QStringLiteral("List")); });
    connect(bnBiglist, &QToolButton::clicked, this, [this] { SetViewType(QStringLiteral("Biglist")); });
    connect(bnImageList, &QToolButton::clicked, this, [this] { SetViewType(QStringLiteral("Imagelist")); });

    bnSize = new QToolButton(pnFunc);
    bnSize->setArrowType(Qt::DownArrow);
    bnSize->setAutoRaise(true);
    bnSize->setFixedWidth(14);
    bar->addWidget(bnSize);
    PopPicSize = new QMenu(this);
    // Each action carries its size in data(), so PopPicSizePopup can tick the one equal to
    // FImageSize when the menu opens.
    for (int size : {48, 64, 96, 128}) {
        QAction *item = PopPicSize->addAction(QStringLiteral("%1 x %1 Pixel").arg(size));
        item->setData(size);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, size] { PopPicSizeItemClick(size); });
    }
    connect(PopPicSize, &QMenu::aboutToShow, this, &TFrame_FileBoxExt1::PopPicSizePopup);
    connect(bnSize, &QToolButton::released, this, [this] { PopupMenuAtControl(bnSize, PopPicSize, false); });

    edFilter = new QComboBox(pnFunc);
    edFilter->setEditable(true);
    edFilter->setMaxVisibleItems(15);
    // Typed filter texts are never added to the drop-down; its items come only from slFileTypes
    // after the filter is cleared.
    edFilter->setInsertPolicy(QComboBox::NoInsert);
    edFilter->setMinimumWidth(120);
    bar->addWidget(edFilter, 1);
    connect(edFilter, &QComboBox::editTextChanged, this, &TFrame_FileBoxExt1::edFilterChange);
    bnClear = new QToolButton(pnFunc);
    bnClear->setText(QStringLiteral("X"));
    bnClear->setToolTip(tr("Eingabe löschen"));
    bnClear->setAutoRaise(true);
    bar->addWidget(bnClear);
    connect(bnClear, &QToolButton::clicked, this, &TFrame_FileBoxExt1::bnClearClick);
    button(bnUpdateFiles, tr("Liste aktualisieren"), QStyle::SP_BrowserReload);
    connect(bnUpdateFiles, &QToolButton::clicked, this, &TFrame_FileBoxExt1::bnUpdateFilesClick);
    bar->addStretch();
    lbFileCount = new QLabel(QStringLiteral("0"), pnFunc);
    bar->addWidget(lbFileCount);

    // The model holds only the four header labels and no rows; the list items are drawn by
    // lbFilesDrawItem.
    auto *model = new QStandardItemModel(0, 4, this);
    model->setHorizontalHeaderLabels({tr("Datei"), tr("Typ"), tr("Datum"), tr("Größe")});
    hcFiles = new FileHeader(this);
    hcFiles->setModel(model);
    hcFiles->setHighlightSections(true);
    hcFiles->setSectionsClickable(true);
    hcFiles->setStretchLastSection(false);
    hcFiles->setFixedHeight(fontMetrics().height() + 10);
    // Initial column widths; column 0 is recomputed by FrameResize on every resize.
    const int widths[] = {235, 65, 145, 90};
    for (int i = 0; i < 4; ++i)
        hcFiles->resizeSection(i, widths[i]);
    connect(hcFiles, &QHeaderView::sectionClicked, this, &TFrame_FileBoxExt1::hcFilesSectionClick);
    // The Details items draw at the header's section positions, so the list must repaint whenever
    // a section is resized.
    connect(hcFiles, &QHeaderView::sectionResized, Files->viewport(), qOverload<>(&QWidget::update));

    auto *bottom = new QWidget(this);
    auto *line = new QHBoxLayout(bottom);
    line->setContentsMargins(4, 2, 4, 2);
    pnDirInfo = new QLabel(bottom);
    pnDirInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbSize = new QLabel(QStringLiteral("-"), bottom);
    line->addWidget(pnDirInfo, 1);
    line->addWidget(lbSize);

    outer->insertWidget(0, pnFunc);
    outer->insertWidget(1, hcFiles);
    outer->addWidget(bottom);
    // The base frame writes the file count and folder info through these two pointers.
    frFileNrLabel = lbFileCount;
    frDirInfo = pnDirInfo;
    setItemHeight(Scaled(20));
}

void TFrame_FileBoxExt1::edFilterChange(const QString &text)
{
    // A one-character text is ignored and leaves the previous filter in place; for example, typing
    // "j" does nothing, and then typing "jp" filters.
    if (text.size() == 1)
        return;
    frFilter = text;
    // Clearing slFileTypes before the refill lets the refill gather the types afresh; afterwards
    // they become the drop-down items.
    if (text.isEmpty())
        slFileTypes.clear();
    UpdateFiles();
    if (text.isEmpty()) {
        // Blocks editTextChanged while the combo is cleared and refilled, so this method is not
        // re-entered.
        const QSignalBlocker quiet(edFilter);
        edFilter->clear();
        edFilter->addItems(slFileTypes);
        edFilter->setEditText(QString());
    }
}

void TFrame_FileBoxExt1::bnClearClick()
{
    edFilter->setEditText(QString());
    // Runs the empty-filter path explicitly, which refills the list and rebuilds the drop-down
    // from the file types.
    edFilterChange(QString());
}

void TFrame_FileBoxExt1::bnUpdateFilesClick()
{
    UpdateFiles();
    // Shows frATotalSize as it stands after the refill.
    lbSize->setText(FrameSizeText(frATotalSize));
}

void TFrame_FileBoxExt1::hcFilesSectionClick(int section)
{
    // The selection is saved before the resort and restored after it, so the same files stay
    // selected.
    SaveSelection();
    const QString text = headerText(hcFiles, section);
    // Clicking "Größe" while sorting by "Datei" switches the column and keeps the direction;
    // clicking "Größe" again flips frDownSort.
    if (text != frSortType)
        frSortType = text;
    else
        frDownSort = !frDownSort;
    Initsort(true);
    RestoreSelection();
    if (Files->count() > 0)
        Files->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // The header repaint moves the sort arrow to the clicked column; focus is taken only when the
    // frame is shown.
    if (isVisible()) {
        hcFiles->viewport()->update();
        Files->setFocus();
    }
}

void TFrame_FileBoxExt1::PopPicSizePopup()
{
    for (QAction *item : PopPicSize->actions())
        item->setChecked(item->data().toInt() == FImageSize);
}

void TFrame_FileBoxExt1::PopPicSizeItemClick(int size)
{
    // Choosing a size also switches to the Imagelist view, and checks its button so the group
    // stays in step with the view type.
    if (!bnImageList->isChecked()) {
        bnImageList->setChecked(true);
        SetViewType(QStringLiteral("Imagelist"));
    }
    SetImageSize(size);
}

void TFrame_FileBoxExt1::FrameResize()
{
    // With the default widths, rest = 65 + 145 + 90 = 300; a frame 600 wide with a 1-pixel list
    // frame gives client 598, so column 0 gets 298, and never less than 20.
    int rest = 0;
    for (int i = 1; i < 4; ++i)
        rest += hcFiles->sectionSize(i);
    // The list's client width; the layout may not have sized the list yet when the frame is resized.
    const int client = width() - 2 * Files->frameWidth();
    hcFiles->resizeSection(0, qMax(client - rest, 20));
    // The list width is set only after the header widths, since frSetlbWidth runs after the column
    // change.
    frSetlbWidth();
    Files->viewport()->update();
}

void TFrame_FileBoxExt1::resizeEvent(QResizeEvent *event)
{
    TFrame_FileBox::resizeEvent(event);
    FrameResize();
}

void TFrame_FileBoxExt1::lbFilesDrawItem(QPainter &painter, const QRect &rect, int index, bool selected)
{
    // An index without a record draws nothing.
    TFR_FileInfo *record = GetFileObject(index);
    if (!record)
        return;
    const QColor textColour = painter.pen().color();
    const QFontMetrics metrics(painter.font());
    const int s = Scaled(2);
    const bool newer =
        QStringList{QStringLiteral("Windows Vista"), QStringLiteral("Windows Seven"), QStringLiteral("Windows Eight"),
                    QStringLiteral("Windows Ten"), QStringLiteral("Windows 11")}
            .contains(AktOS);
    // r is the text indent past the icon: Scaled(25) on the listed newer systems, Scaled(22)
    // otherwise, plus 20 in Biglist for the larger icon.
    int r = Scaled(newer ? 25 : 22);
    if (FViewType == QLatin1String("Biglist"))
        r += 20;
    const int ascentTop = rect.top() + s + metrics.ascent();

    // Every view except Imagelist draws the file icon; Imagelist shows a thumbnail box instead.
    if (FViewType != QLatin1String("Imagelist"))
        DrawFileIcon(painter, record->FullName(), rect, FViewType == QLatin1String("Biglist"), 2, 2);

    if (FViewType == QLatin1String("Details")) {
        // Columns start at the offsets HeaderSectionsWidth gives for the header, so the text
        // follows any section the user resizes.
        auto columnLeft = [&](int n) { return rect.left() + HeaderSectionsWidth(hcFiles, n); };
        painter.drawText(rect.left() + r, ascentTop,
                         FitTextToWidth(hcFiles->sectionSize(0) - r - 10, metrics, record->frFileName));
        painter.drawText(columnLeft(1), ascentTop, record->frFileType);
        QString day = record->frFileDate;
        QColor dayColour = textColour;
        // The date is parsed as dd.MM.yyyy; today, yesterday and the day before are shown as a
        // word in their own colour, and other dates stay as they are.
        switch (DateMarkOf(QDate::fromString(record->frFileDate, QStringLiteral("dd.MM.yyyy")), QDate::currentDate())) {
        case DateMark::Today:
            day = tr("Heute"), dayColour = themeColour(ThemeColour::AlertText, Files->palette());
            break;
        case DateMark::Yesterday:
            day = tr("Gestern"), dayColour = themeColour(ThemeColour::BlueText, Files->palette());
            break;
        case DateMark::DayBefore:
            day = tr("Vorgestern"), dayColour = themeColour(ThemeColour::FuchsiaText, Files->palette());
            break;
        case DateMark::None:
            break;
        }
        // A selected row keeps the normal text colour instead of the date colour.
        painter.setPen(selected ? textColour : dayColour);
        painter.drawText(columnLeft(2), ascentTop, day);
        painter.setPen(textColour);
        // The time starts after the width of a sample date plus 5 pixels, so the times line up
        // whether the day shows a date or a word.
        painter.drawText(columnLeft(2) + metrics.horizontalAdvance(QStringLiteral("22.02.2022")) + 5, ascentTop,
                         record->frFileTime);
        const QString size = FitTextToWidth(hcFiles->sectionSize(3), metrics, FrameSizeText(record->frFileSize));
        // The size is right-aligned 5 pixels from the viewport's right edge.
        painter.drawText(Files->viewport()->width() - 5 - metrics.horizontalAdvance(size), ascentTop, size);
    } else if (FViewType == QLatin1String("List") || FViewType == QLatin1String("Biglist")) {
        painter.drawText(rect.left() + r, ascentTop, FitTextToWidth(rect.width() - r, metrics, record->frFileName));
        if (FViewType == QLatin1String("Biglist")) {
            QFont smaller = painter.font();
            const QFont normal = smaller;
            // The second line uses a font one point smaller, but never below 1 point.
            smaller.setPointSizeF(qMax(smaller.pointSizeF() - 1, 1.0));
            painter.setFont(smaller);
            painter.setPen(selected ? textColour : themeColour(ThemeColour::SecondaryText, Files->palette()));
            const QString line = FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), record->srcdt) +
                                 QStringLiteral(" (") + FrameSizeText(record->frFileSize) + QStringLiteral(")");
            painter.drawText(rect.left() + r, ascentTop + metrics.height() + 2,
                             FitTextToWidth(rect.width() - 20, QFontMetrics(smaller), line));
            // The normal font is restored so the next item starts with it.
            painter.setFont(normal);
        }
    } else if (FViewType == QLatin1String("Imagelist")) {
        const QString name = FitTextToWidth(rect.width() - 2, metrics, record->frFileName);
        // The name is centred horizontally on the cell's bottom line, below the picture box.
        painter.drawText(rect.left() + (rect.width() - metrics.horizontalAdvance(name)) / 2 + 2,
                         rect.bottom() - metrics.height() - s + metrics.ascent(), name);
        // The box spans the cell width less 2 pixels on each side, and FImageSize pixels down from
        // the top margin.
        const QRect box(QPoint(rect.left() + 2, rect.top() + s),
                        QPoint(rect.left() + rect.width() - 2, rect.top() + s + FImageSize));
        painter.fillRect(box, themeColour(ThemeColour::PictureBack, Files->palette()));
        painter.setPen(themeColour(ThemeColour::PictureFrame, Files->palette()));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        TPicDBObj *store = PictureCacheDB();
        // The thumbnail is fetched once, only for picture files, and kept in the record so later
        // paints reuse it.
        if (store && record->minipic.isNull() && IsPictureExtension(record->frFileName))
            record->minipic = store->GetMiniPicByName(record->FullName());
        if (!record->minipic.isNull())
            DrawMiniPic(rect.width(), painter, rect.left(), rect.top() + s, record->minipic);
        else
            DrawFileIcon(painter, record->FullName(),
                         QRect(rect.left() + rect.width() / 2 - 16, rect.top() + s + FImageSize / 2 - 16, 32, 32), true,
                         0, 0);
    }
    // Resets the pen so the caller's colour is left unchanged.
    painter.setPen(textColour);
}

void TFrame_FileBoxExt1::hcFilesDrawSection(QPainter &painter, const QRect &rect, int section) const
{
    painter.fillRect(rect, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    const QString text = headerText(hcFiles, section);
    const QFontMetrics metrics(painter.font());
    painter.drawText(rect.left() + 4, rect.top() + 4 + metrics.ascent(), text);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    // The right edge line is drawn one pixel inside the section.
    painter.drawLine(rect.right() - 1, rect.top(), rect.right() - 1, rect.bottom());
    // The sort column is marked with "v" for a descending sort and "^" for an ascending one, 13
    // pixels from its right edge.
    if (text == frSortType) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect.right() - 13, rect.top() + 4 + metrics.ascent(),
                         frDownSort ? QStringLiteral("v") : QStringLiteral("^"));
    }
}
