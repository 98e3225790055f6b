/*
 * Shows the selected IDE's recent, favourite or demo projects in a list whose lines a delegate
 * draws in the columns of a separate header, and turns clicks and the context menu into signals or
 * clipboard text. The three exclusive buttons choose the list. load() fills slpro through
 * LoadIdeProjects, and showLines() shows the lines of slpro that pass the filter text, so typing
 * filters again without loading again. The delegate asks the page for the pressed list, the demos
 * folder, the IDE's picture and, outside the demos, the cached catalogue look of each path. A
 * loading counter and a shared alive flag let a newer loading, or the page's destruction, end a
 * demos search that is letting events run.
 */
#include "ide/forms/IdeProjectsPage.h"

#include "platform/Platform.h"
#include "shared/DateMarks.h"
#include "shared/Drawing.h"
#include "shared/PathTools.h"
#include "shared/ProgramPictures.h"
#include "shared/ThemeColours.h"
#include "shared/forms/ControlTools.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// Each item keeps its path as display text and its date text under this role; showLines sets both
// and the delegate reads both.
constexpr int DateRole = Qt::UserRole + 1;
// sizeHint fixes every line at this height; the 24-pixel picture drawn at top + 3 ends at 27,
// inside it.
constexpr int LineHeight = 28;
constexpr int PictureSide = 24;
// Folders searched between two looks at the window's events while the demos are searched.
constexpr int FoldersPerEventPass = 32;

// A flat, checkable button for one of the three lists; the constructor puts all three in an
// exclusive group.
QToolButton *listButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setMinimumWidth(80);
    return button;
}

// The date's colour: today red, yesterday fuchsia, the day before green; else none.
std::optional<QColor> dateColour(const QString &date, const QPalette &palette)
{
    // An empty date or the dash gets no colour. So does text that does not parse in the
    // day.month.year hours:minutes form given below.
    if (date.isEmpty() || date == QLatin1String("-"))
        return std::nullopt;
    const QDateTime when = QDateTime::fromString(date, QStringLiteral("dd.MM.yyyy HH:mm"));
    if (!when.isValid())
        return std::nullopt;
    // Only the day of the parsed value is compared with today, so the time of day plays no part in
    // the colour.
    switch (DateMarkOf(when.date(), QDate::currentDate())) {
    case DateMark::Today:
        return themeColour(ThemeColour::AlertText, palette);
    case DateMark::Yesterday:
        return themeColour(ThemeColour::FuchsiaText, palette);
    case DateMark::DayBefore:
        return themeColour(ThemeColour::GreenText, palette);
    case DateMark::None:
        break;
    }
    return std::nullopt;
}

// lbProjectsDrawItem: picture, name, date, type and folder in the columns of the header.
class ProjectLineDelegate final : public QStyledItemDelegate
{
public:
    // The page is the delegate's parent, so the delegate goes away with the page and its page
    // pointer cannot outlive it.
    explicit ProjectLineDelegate(TIDEProjectsPage *page) : QStyledItemDelegate(page), page(page) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Keeps the base width but fixes the height; with the list's uniform item sizes every line
        // then measures the same.
        return {QStyledItemDelegate::sizeHint(option, index).width(), LineHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter->save();
        // Fills the whole line first, so the highlight also covers the columns that get no text.
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        const int l = option.rect.left();
        const int t = option.rect.top();
        const QString path = index.data(Qt::DisplayRole).toString();
        const QString date = index.data(DateRole).toString();
        // Demo lines are shown through ShownProjectPath with the demos folder of the last loading;
        // the result is split below into file name and folder.
        const bool demos = page->pressedList() == IdeProjectList::Demos;
        const QString shown = ShownProjectPath(path, page->CurrentDemosPath(), demos);

        // Demo lines always get the dash and the IDE's picture. Other lines take the framework
        // when the catalogue found the project and its picture only when that is not null, so a
        // found project without a picture keeps the IDE's.
        QString type = QStringLiteral("-");
        QImage picture = page->idePicture();
        if (!demos) {
            const IdeProjectLook look = page->lookOf(path);
            if (look.found)
                type = look.framework;
            if (!look.picture.isNull())
                picture = look.picture;
        }
        // When neither the IDE nor the catalogue gives a picture, the picture column stays empty.
        if (!picture.isNull())
            painter->drawImage(QRect(l + 2, t + 3, PictureSide, PictureSide),
                               picture.scaled(PictureSide, PictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));

        // The text columns start at edges read from the header at each paint, so a dragged section
        // moves the text; the constructor repaints the viewport on every section resize.
        const QHeaderView *header = page->hProjs;
        const int w1 = HeaderSectionsWidth(header, 1);
        const int w2 = HeaderSectionsWidth(header, 2);
        const int w3 = HeaderSectionsWidth(header, 3);
        const int w4 = HeaderSectionsWidth(header, 4);
        const QColor text = selected ? palette.highlightedText().color() : palette.text().color();
        const QFontMetrics metrics(option.font);
        const auto write = [&](int x, const QString &s, const QColor &colour) {
            painter->setPen(colour);
            // Every column's baseline sits at the line's top + 6 + the font's ascent, so all texts
            // share one row.
            painter->drawText(QPoint(l + x, t + 6 + metrics.ascent()), s);
        };
        // Only the name column is fitted: if it spans 44 to 244, the name gets 244 − 44 − 4 = 196
        // pixels, and the name starts at 46.
        write(w1 + 2, FitTextToWidth(w2 - w1 - 4, metrics, ExtractFileName(shown, PathStyle::Windows)), text);
        // A selected line drops the date colour and keeps the highlighted text colour.
        const std::optional<QColor> dated = selected ? std::nullopt : dateColour(date, palette);
        write(w2 + 2, date, dated.value_or(text));
        write(w3 + 2, type, text);
        write(w4 + 2, ExtractFilePath(shown, PathStyle::Windows), text);
        painter->restore();
    }

private:
    TIDEProjectsPage *page;
};

} // namespace

// alive is shared with every loading's progress check, so a search that outlives the page can see
// it has gone.
TIDEProjectsPage::TIDEProjectsPage(QWidget *parent) : QWidget(parent), alive(std::make_shared<bool>(true))
{
    setObjectName(QStringLiteral("tabProjects"));
    // Until setSources replaces it, the page reads its lists from the host sources.
    sources = &hostIdeManagerSources;

    bnLast = listButton(this, "bnLast", tr("Letzte"));
    bnFavorites = listButton(this, "bnFavorites", tr("Favoriten"));
    bnDemos = listButton(this, "bnDemos", QStringLiteral("Demos"));
    buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    for (QToolButton *button : {bnLast, bnFavorites, bnDemos})
        buttons->addButton(button);
    // Starts with Recent pressed, so pressedList() answers Recent before any click.
    bnLast->setChecked(true);
    lbCount = new QLabel(this);
    lbCount->setObjectName(QStringLiteral("lbCount"));
    edFilterProjects = new QLineEdit(this);
    edFilterProjects->setObjectName(QStringLiteral("edFilterProjects"));
    edFilterProjects->setMaximumWidth(220);
    // The line edit's trailing action: filterChanged swaps its icon, and triggering it clears the
    // text, which refilters through textChanged.
    filterButton = edFilterProjects->addAction(programIcon(ProgramPicture::FilterSearch), QLineEdit::TrailingPosition);

    auto *top = new QHBoxLayout;
    top->addWidget(bnLast);
    top->addWidget(bnFavorites);
    top->addWidget(bnDemos);
    top->addSpacing(12);
    top->addWidget(lbCount, 1);
    top->addWidget(edFilterProjects);

    // The header has no rows of its own; its five-column model is there only for the labels and
    // section widths the delegate reads.
    hProjs = new QHeaderView(Qt::Horizontal, this);
    hProjs->setObjectName(QStringLiteral("hProjs"));
    auto *sections = new QStandardItemModel(0, 5, hProjs);
    sections->setHorizontalHeaderLabels(
        {QStringLiteral("Icon"), QStringLiteral("Name"), tr("Datum"), tr("Typ"), tr("Pfad")});
    hProjs->setModel(sections);
    hProjs->setSectionResizeMode(QHeaderView::Interactive);
    hProjs->setStretchLastSection(true);
    // Without rows of its own the header would take the height it is offered.
    hProjs->setFixedHeight(hProjs->fontMetrics().height() + 10);
    // Starting widths of the five sections; the last one also stretches with the page.
    for (const auto &[section, width] : {std::pair{0, 44}, {1, 200}, {2, 140}, {3, 50}, {4, 300}})
        hProjs->resizeSection(section, width);

    lbProjects = new QListWidget(this);
    lbProjects->setObjectName(QStringLiteral("lbProjects"));
    // Extended selection lets copySelectedPaths copy many lines, while selectedPath uses the
    // current line only.
    lbProjects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lbProjects->setUniformItemSizes(true);
    lbProjects->setItemDelegate(new ProjectLineDelegate(this));
    lbProjects->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(hProjs, &QHeaderView::sectionResized, lbProjects->viewport(), qOverload<>(&QWidget::update));

    pnFullPath = new QLabel(this);
    pnFullPath->setObjectName(QStringLiteral("pnFullPath"));
    pnFullPath->setTextInteractionFlags(Qt::TextSelectableByMouse);

    PopProjects = new QMenu(this);
    PopProjects->setObjectName(QStringLiteral("PopProjects"));
    mnuOpenInDelphi = PopProjects->addAction(tr("In Delphi öffnen"));
    mnuOpenInDelphi->setObjectName(QStringLiteral("mnuOpenInDelphi"));
    mnuOpenInEditor = PopProjects->addAction(tr("In Quarn Editor öffnen"));
    mnuOpenInEditor->setObjectName(QStringLiteral("mnuOpenInEditor"));
    PopProjects->addSeparator();
    mnuCopyPath = PopProjects->addAction(tr("Kopiere Projektpfad in Zwischenablage"));
    mnuCopyPath->setObjectName(QStringLiteral("mnuCopyPath"));
    mnuCopySelected = PopProjects->addAction(tr("Kopiere selektierte Projektpfade in Zwischenablage"));
    mnuCopySelected->setObjectName(QStringLiteral("mnuCopySelected"));

    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(hProjs);
    column->addWidget(lbProjects, 1);
    column->addWidget(pnFullPath);
    column->setSpacing(2);

    // Any click loads again, the already-pressed button too, because the group keeps one button
    // checked.
    connect(buttons, &QButtonGroup::buttonClicked, this, [this] { reload(); });
    connect(edFilterProjects, &QLineEdit::textChanged, this, &TIDEProjectsPage::filterChanged);
    connect(filterButton, &QAction::triggered, edFilterProjects, &QLineEdit::clear);
    connect(lbProjects, &QListWidget::itemSelectionChanged, this, &TIDEProjectsPage::lineClicked);
    // The caption is brought up to date before the item is handed on, since the receiver of
    // openRequested reads the IDE from that caption.
    connect(lbProjects, &QListWidget::itemDoubleClicked, this, [this] {
        PopProjectsPopup();
        openSelected(mnuOpenInDelphi);
    });
    connect(lbProjects, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        PopProjectsPopup();
        PopProjects->popup(lbProjects->viewport()->mapToGlobal(at));
    });
    connect(mnuOpenInDelphi, &QAction::triggered, this, [this] { openSelected(mnuOpenInDelphi); });
    // A null item in openRequested means the editor rather than an IDE.
    connect(mnuOpenInEditor, &QAction::triggered, this, [this] { openSelected(nullptr); });
    connect(mnuCopyPath, &QAction::triggered, this, &TIDEProjectsPage::copyPath);
    connect(mnuCopySelected, &QAction::triggered, this, &TIDEProjectsPage::copySelectedPaths);
}

TIDEProjectsPage::~TIDEProjectsPage()
{
    // A demos search under way ends at its next look at the events.
    *alive = false;
}

// Only stores the IDE; the list keeps its lines until reload() is called.
void TIDEProjectsPage::setIde(const QString &name, const QImage &idePicture)
{
    ideName = name;
    picture = idePicture;
}

IdeProjectList TIDEProjectsPage::pressedList() const
{
    // Demos is checked first, then Favourites; with neither checked the list is Recent.
    if (bnDemos->isChecked())
        return IdeProjectList::Demos;
    return bnFavorites->isChecked() ? IdeProjectList::Favourites : IdeProjectList::Recent;
}

void TIDEProjectsPage::reload()
{
    load(pressedList());
}

// With no IDE it returns after emptying slpro and the look cache, and leaves the list widget and
// count label as they were.
void TIDEProjectsPage::load(IdeProjectList list)
{
    slpro.clear();
    looks.clear();
    if (ideName.isEmpty())
        return;
    // Each loading takes the next number; a loading started while this one runs events makes
    // loading differ from number.
    const int number = ++loading;
    int folders = 0;
    // A copy of the flag, so the progress check can read it after the page is gone; the test reads
    // *living first and only then touches the page.
    const std::shared_ptr<bool> living = alive;
    // The window stays responsive while a large demos tree is searched; another loading, or the
    // page going away, ends this one.
    const SearchProgress progress = [this, number, &folders, living] {
        // Events run at every 32nd folder (32, 64, …), where clicks can start another loading.
        if (++folders % FoldersPerEventPass == 0)
            QCoreApplication::processEvents();
        return *living && loading == number;
    };
    // Only the demos list is emptied before the search, so its old lines are not shown or clicked
    // while events run.
    if (list == IdeProjectList::Demos)
        lbProjects->clear();
    const std::optional<IdeProjectListing> listing = LoadIdeProjects(list, ideName, sources(), progress);
    // The page gone, a newer loading, or a search reported cancelled: this loading leaves
    // everything as it is.
    if (!*living || loading != number || (listing && listing->cancelled))
        return;
    // Nothing to read for this IDE: its list is empty rather than the previous IDE's.
    slpro = listing ? listing->lines : QList<IdeProjectLine>();
    demosFolder = listing ? listing->demosFolder : QString();
    showLines();
    // Selecting the first row changes the selection, so lineClicked writes its "Nr. … von" text
    // before the total below replaces it.
    if (lbProjects->count() > 0)
        lbProjects->setCurrentRow(0);
    lbCount->setText(tr("%1 Projekte").arg(slpro.size()));
}

void TIDEProjectsPage::showLines()
{
    // The filter works on slpro, so clearing it brings back every loaded line without reading the
    // IDE's lists again.
    const QList<IdeProjectLine> shown = FilterProjectLines(slpro, edFilterProjects->text());
    // Updates are off while the list is refilled, so it is painted once, after the last line is
    // added.
    lbProjects->setUpdatesEnabled(false);
    lbProjects->clear();
    for (const IdeProjectLine &line : shown) {
        auto *item = new QListWidgetItem(line.path);
        item->setData(DateRole, line.date);
        lbProjects->addItem(item);
    }
    lbProjects->setUpdatesEnabled(true);
}

void TIDEProjectsPage::filterChanged()
{
    filterButton->setIcon(
        programIcon(edFilterProjects->text().isEmpty() ? ProgramPicture::FilterSearch : ProgramPicture::FilterClear));
    showLines();
}

void TIDEProjectsPage::lineClicked()
{
    // After a clear or refilter there may be no current row (-1); then nothing is emitted or
    // written.
    const int row = lbProjects->currentRow();
    if (lbProjects->count() == 0 || row < 0)
        return;
    emit lineSelected();
    // Row index 2 with 10 lines shown out of 25 loaded reads "Nr. 3 von 10 (25) Projekten".
    lbCount->setText(tr("Nr. %1 von %2 (%3) Projekten").arg(row + 1).arg(lbProjects->count()).arg(slpro.size()));
    pnFullPath->setText(linePath(row));
}

QString TIDEProjectsPage::linePath(int row) const
{
    const QListWidgetItem *item = lbProjects->item(row);
    return item ? item->text() : QString();
}

QString TIDEProjectsPage::selectedPath() const
{
    const QListWidgetItem *item = lbProjects->currentItem();
    // With extended selection the current line can be unselected, for example after a ctrl-click,
    // and then counts as no selection.
    return item && item->isSelected() ? item->text() : QString();
}

IdeProjectLook TIDEProjectsPage::lookOf(const QString &path) const
{
    // Without a lookup every path gets the default look, with found false and a null picture, and
    // nothing is cached.
    if (!lookUp)
        return {};
    // Drawing asks for every shown line again and again; the catalogue is asked once per path.
    const auto cached = looks.constFind(path);
    if (cached != looks.cend())
        return *cached;
    // The cache is emptied only by load(), so a changed catalogue shows from the next loading on.
    return *looks.insert(path, lookUp(path));
}

void TIDEProjectsPage::PopProjectsPopup()
{
    // With no IDE the previous caption stays.
    if (!ideName.isEmpty())
        mnuOpenInDelphi->setText(tr("Öffnen in Delphi -") + ideName);
}

void TIDEProjectsPage::openSelected(QAction *sender)
{
    const QString path = selectedPath();
    if (!path.isEmpty())
        emit openRequested(path, sender);
}

void TIDEProjectsPage::copyPath()
{
    const QString path = selectedPath();
    if (!path.isEmpty())
        Platform::current().clipboard().setText(path);
}

void TIDEProjectsPage::copySelectedPaths()
{
    QStringList paths;
    // Paths are collected in row order, not in the order they were selected.
    for (int row = 0; row < lbProjects->count(); ++row)
        if (lbProjects->item(row)->isSelected())
            paths.append(lbProjects->item(row)->text());
    if (paths.isEmpty())
        return;
    // One path per line, followed by a message with their count.
    Platform::current().clipboard().setText(paths.join(QLatin1Char('\n')));
    Platform::current().dialogs().showMessage(
        tr("%1 Projektpfade wurden in die Zwischenablage kopiert.").arg(paths.size()));
}
