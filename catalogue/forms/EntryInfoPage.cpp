/*
 * Builds and fills the catalogue page for one selected entry. The page has a header with the
 * project picture, name, file date and IDE picture, a four-line read-only facts box, run and edit
 * buttons, a wrapping note box with a copy/open-link menu, and a panel of documentation links. The
 * constructor lays out every widget once and leaves the page in the no-selection state. showNode
 * then gets an EntryInfo from DescribeEntry and passes it to clearEntry, showFacts,
 * showDocumentation and showPictures in that order. Private keeps the stored note and the three
 * link paths, which the click filters and the note menu read later.
 */
#include "catalogue/forms/EntryInfoPage.h"

#include "catalogue/EntryInfo.h"
#include "ide/IdePictures.h"
#include "ide/forms/IdeMenus.h"
#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "shared/ProgramPictures.h"
#include "shared/ThemeColours.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace
{

// Side in pixels of the project picture and the Lazarus picture; LinkIcon is the side of the
// documentation link icons.
constexpr int LargePicture = 32;
constexpr int LinkIcon = 16;
// Property name shared by IdePictureBox, clearEntry and showPictures; its value is the picture
// number to paint.
const char *const TagProperty = "tag";

// pb1: draws the large IDE picture whose number is its "tag" property; -1 draws nothing.
class IdePictureBox final : public QWidget
{
public:
    // The box is as large as one picture of the list. It starts with tag -1, so it paints nothing
    // until showPictures gives it an index.
    IdePictureBox(const IdeImageList &pictures, QWidget *parent) : QWidget(parent), pictures(pictures)
    {
        setProperty(TagProperty, -1);
        setFixedSize(pictures.size(), pictures.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int tag = property(TagProperty).toInt();
        if (tag < 0)
            return;
        QPainter painter(this);
        pictures.draw(painter, QPoint(0, 0), tag);
    }

private:
    // Only a reference is held, so the list given by IdeMenus must live as long as the box.
    const IdeImageList &pictures;
};

// Runs an action when the watched widget is clicked with the left button.
class ClickFilter final : public QObject
{
public:
    // The filter takes the watched widget as its Qt parent, so it is deleted with that widget.
    // This is why the constructor can create filters with new and keep no pointer.
    ClickFilter(QWidget *watched, std::function<void()> action) : QObject(watched), action(std::move(action))
    {
        watched->installEventFilter(this);
        watched->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the release of the left button runs the action. Presses and other buttons pass
        // through unchanged, and returning true keeps the release from the widget itself.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            action();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action;
};

// A fixed square label with its pixmap centred; side is LargePicture or LinkIcon.
QLabel *pictureLabel(int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(side, side);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Link look only: underlined text in the palette's Link colour. Clicks are handled by a
// ClickFilter.
QLabel *linkLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::Link);
    return label;
}

QPlainTextEdit *readOnlyMemo(QWidget *parent)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setReadOnly(true);
    // Keeps the Tab focus chain moving, as a read-only memo should.
    memo->setTabChangesFocus(true);
    return memo;
}

// Resets both the caret and the scroll bar, so a newly shown entry never keeps the scroll position
// of the previous one.
void scrollToTop(QPlainTextEdit *memo)
{
    memo->moveCursor(QTextCursor::Start);
    memo->verticalScrollBar()->setValue(0);
}

// Qt marks line breaks of a selection with U+2029; the program's notes use CR LF.
QString withWindowsLineBreaks(QString text)
{
    // Both separators become CR LF, so "a" U+2029 "b" turns into "a\r\nb".
    text.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
    return text;
}

} // namespace

struct EntryInfoPage::Private {
    const IdeMenus &ideMenus;
    QString note; // the shown note as stored, with CR LF
    QLabel *imgHtml = nullptr;
    QLabel *imgFolio = nullptr;
    QLabel *imgPdf = nullptr;
    QString htmlPath, folioPath, pdfPath;
    QAction *copyAction = nullptr;
    QAction *linkAction = nullptr;

    explicit Private(const IdeMenus &menus) : ideMenus(menus) {}

    // Item texts of the IDE combo box in list order; showNode passes them to DescribeEntry.
    QStringList delphiIdeNames() const
    {
        QStringList names;
        const QComboBox *list = ideMenus.cbDVersions();
        for (int i = 0; i < list->count(); ++i)
            names << list->itemText(i);
        return names;
    }
};

EntryInfoPage::EntryInfoPage(const IdeMenus &ideMenus, QWidget *parent) : QWidget(parent), d(new Private(ideMenus))
{
    setObjectName(QStringLiteral("TabGlobal"));

    PnIcon = new QWidget(this);
    PnIcon->setObjectName(QStringLiteral("PnIcon"));
    imgProj = pictureLabel(LargePicture, PnIcon);
    imgProj->setObjectName(QStringLiteral("imgProj"));
    lbProjName = new QLabel(PnIcon);
    lbProjName->setObjectName(QStringLiteral("lbProjName"));
    lbProjName->setWordWrap(true);
    QFont nameFont = lbProjName->font();
    nameFont.setBold(true);
    lbProjName->setFont(nameFont);
    lbDate = new QLabel(PnIcon);
    lbDate->setObjectName(QStringLiteral("lbDate"));
    lbDelphiVer2 = new QLabel(PnIcon);
    lbDelphiVer2->setObjectName(QStringLiteral("lbDelphiVer2"));
    lbDelphiVer2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // pb1 paints from the IDE list of large pictures, and its fixed size follows that list.
    pb1 = new IdePictureBox(ideMenus.ilDelphi32(), PnIcon);
    pb1->setObjectName(QStringLiteral("pb1"));
    imgDev = pictureLabel(LargePicture, PnIcon);
    imgDev->setObjectName(QStringLiteral("imgDev"));
    // Stays hidden until showPictures meets an entry with a Lazarus framework.
    imgDev->hide();

    auto *nameColumn = new QVBoxLayout;
    nameColumn->addWidget(lbProjName);
    nameColumn->addWidget(lbDate);
    auto *iconRow = new QHBoxLayout(PnIcon);
    iconRow->setContentsMargins(4, 4, 4, 4);
    iconRow->addWidget(imgProj, 0, Qt::AlignTop);
    iconRow->addLayout(nameColumn, 1);
    iconRow->addWidget(lbDelphiVer2);
    iconRow->addWidget(pb1);
    iconRow->addWidget(imgDev);

    mPData = readOnlyMemo(this);
    mPData->setObjectName(QStringLiteral("mPData"));
    mPData->setLineWrapMode(QPlainTextEdit::NoWrap);
    // One tab stop behind the widest label of either language lines the values up.
    int labelWidth = 0;
    // Measures every fact label in both languages and keeps the widest. For example, a widest
    // label of 60 px gives a tab stop of 68 px, so each tab-separated value starts in one column.
    for (const char *source : FactLabelSources)
        for (const QString &label : textInBothLanguages(FactLabelContext, source))
            labelWidth = std::max(labelWidth, mPData->fontMetrics().horizontalAdvance(label));
    mPData->setTabStopDistance(labelWidth + 8);
    // Four lines exactly; a long path scrolls sideways.
    mPData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Height is four line spacings, plus the document margin on top and bottom, plus the frame on
    // both sides, plus the horizontal scroll bar. The scroll bar is counted because NoWrap lets a
    // long line show it.
    mPData->setFixedHeight(mPData->fontMetrics().lineSpacing() * 4 + int(2 * mPData->document()->documentMargin()) +
                           2 * mPData->frameWidth() + mPData->horizontalScrollBar()->sizeHint().height());

    bnRunProg = new QPushButton(this);
    bnRunProg->setObjectName(QStringLiteral("bnRunProg"));
    bnRunProg->setIcon(programIcon(ProgramPicture::RunProgram));
    bnEditInfo = new QPushButton(QStringLiteral("..."), this);
    bnEditInfo->setObjectName(QStringLiteral("bnEditInfo"));
    bnEditInfo->setToolTip(QStringLiteral("Projekt-Infos bearbeiten"));
    // The button is just wide enough for the three dots plus 24 px of padding.
    bnEditInfo->setFixedWidth(bnEditInfo->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    connect(bnRunProg, &QPushButton::clicked, this, &EntryInfoPage::runProgramRequested);
    connect(bnEditInfo, &QPushButton::clicked, this, &EntryInfoPage::editRequested);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(bnRunProg);
    buttonRow->addStretch(1);
    buttonRow->addWidget(bnEditInfo);

    mPInfo = readOnlyMemo(this);
    mPInfo->setObjectName(QStringLiteral("mPInfo"));
    mPInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    popInfo = new QMenu(this);
    popInfo->setObjectName(QStringLiteral("popInfo"));
    // Both actions are kept in Private so the note menu can be reached through them later.
    d->copyAction = popInfo->addAction(tr("Kopieren"), this, &EntryInfoPage::copyNote);
    d->linkAction = popInfo->addAction(tr("Internetlink ausführen"), this, &EntryInfoPage::openNoteLink);
    mPInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position of this signal is in viewport coordinates for a scroll area, so it is mapped
    // from the viewport, not from the memo.
    connect(mPInfo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popInfo->popup(mPInfo->viewport()->mapToGlobal(at)); });

    pnDocu = new QWidget(this);
    pnDocu->setObjectName(QStringLiteral("pnDocu"));
    pnDocu->setToolTip(QStringLiteral("Direktaufruf von Source-Dokumentation (falls vorhanden)"));
    lbSrc = new QLabel(pnDocu);
    lbSrc->setObjectName(QStringLiteral("lbSrc"));
    QFont captionFont = lbSrc->font();
    captionFont.setBold(true);
    lbSrc->setFont(captionFont);
    lbHtml = linkLabel(QStringLiteral("HTML-Dokumentation"), pnDocu);
    lbHtml->setObjectName(QStringLiteral("lbHtml"));
    lbFolio = linkLabel(QStringLiteral("Folio-Datei"), pnDocu);
    lbFolio->setObjectName(QStringLiteral("lbFolio"));
    lbPdf = linkLabel(QStringLiteral("PDF-Datei"), pnDocu);
    lbPdf->setObjectName(QStringLiteral("lbPdf"));
    d->imgHtml = pictureLabel(LinkIcon, pnDocu);
    d->imgHtml->setObjectName(QStringLiteral("imgHtml"));
    d->imgHtml->setPixmap(QPixmap::fromImage(programPicture(ProgramPicture::LinkHtml, LinkIcon)));
    d->imgFolio = pictureLabel(LinkIcon, pnDocu);
    d->imgFolio->setObjectName(QStringLiteral("imgFolio"));
    d->imgFolio->setPixmap(QPixmap::fromImage(programPicture(ProgramPicture::LinkFolio, LinkIcon)));
    d->imgPdf = pictureLabel(LinkIcon, pnDocu);
    d->imgPdf->setObjectName(QStringLiteral("imgPdf"));
    d->imgPdf->setPixmap(QPixmap::fromImage(programPicture(ProgramPicture::LinkPdf, LinkIcon)));

    // The lambdas read the paths only when clicked, so showDocumentation can change the targets
    // without reconnecting anything.
    const auto openHtml = [this] { OpenDocuHtml(d->htmlPath); };
    const auto openFolio = [this] { OpenDocuFolio(d->folioPath); };
    const auto openPdf = [this] { OpenDocuPdf(d->pdfPath); };
    // Label and icon of a link share one action, so clicking either opens the same file.
    new ClickFilter(lbHtml, openHtml);
    new ClickFilter(d->imgHtml, openHtml);
    new ClickFilter(lbFolio, openFolio);
    new ClickFilter(d->imgFolio, openFolio);
    new ClickFilter(lbPdf, openPdf);
    new ClickFilter(d->imgPdf, openPdf);

    auto *docuLayout = new QVBoxLayout(pnDocu);
    docuLayout->setContentsMargins(4, 4, 4, 4);
    docuLayout->addWidget(lbSrc);
    // Each row holds the icon, then the label, then a stretch, so the links stay at the left edge.
    const std::pair<QLabel *, QLabel *> links[] = {{d->imgHtml, lbHtml}, {d->imgFolio, lbFolio}, {d->imgPdf, lbPdf}};
    for (const auto &[icon, label] : links) {
        auto *row = new QHBoxLayout;
        row->addWidget(icon);
        row->addWidget(label);
        row->addStretch(1);
        docuLayout->addLayout(row);
    }

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addWidget(PnIcon);
    page->addWidget(mPData);
    page->addLayout(buttonRow);
    // Stretch 1 gives all spare height to the note box; the other parts keep their natural or
    // fixed heights.
    page->addWidget(mPInfo, 1);
    page->addWidget(pnDocu);

    lbDate->setToolTip(tr("Datum der Projektdatei (.dproj /.lpi or .dpr/lpr)   "));
    lbSrc->setText(tr("Programm-Dokumentation"));
    bnRunProg->setText(tr("Starte &EXE"));
    bnRunProg->setToolTip(tr("Startet zugehörige Programm-Exe-Datei"));
    showDocumentation(EntryInfo());
    showNoSelection();
}

EntryInfoPage::~EntryInfoPage()
{
    delete d;
}

EntryInfo EntryInfoPage::showNode(const CatalogueNode *node, const QString &treeName)
{
    lbDate->clear();
    // The entry is described with the current IDE list and the program's CurrentIDE.
    const EntryInfo info = DescribeEntry(node, treeName, d->delphiIdeNames(), program().CurrentIDE);
    // With no node, only the date has been cleared; facts, pictures and links of the previous
    // entry stay.
    if (!info.hasNode)
        return info;
    clearEntry();
    // A heading gets a cleared page plus its documentation state, but no facts and no pictures.
    if (!info.isEntry) {
        showDocumentation(info); // a heading has no links
        return info;
    }
    // clearEntry has already reset pb1 and the pictures, so showPictures only sets what this entry
    // has.
    showFacts(info);
    showDocumentation(info);
    showPictures(info);
    return info;
}

void EntryInfoPage::showNoSelection()
{
    lbProjName->setText(tr("Kein Eintrag gewählt"));
    showDocumentation(EntryInfo());
}

void EntryInfoPage::clearEntry()
{
    mPData->clear();
    mPInfo->clear();
    d->note.clear();
    // clear() drops the pixmaps of both picture labels; showPictures sets them again only when the
    // entry has one.
    imgProj->clear();
    imgDev->clear();
    lbProjName->clear();
    // Nothing of the previous entry may stay: its IDE name and picture belong to it alone.
    lbDelphiVer2->clear();
    pb1->setProperty(TagProperty, -1);
    // update() repaints pb1 empty at once now that its tag is -1.
    pb1->update();
}

void EntryInfoPage::showFacts(const EntryInfo &info)
{
    // One fact per line; tabs inside a fact align at the tab stop set in the constructor.
    mPData->setPlainText(info.facts.join(QLatin1Char('\n')));
    QPalette palette = mPData->palette();
    // Red entries use the theme's AlertText colour. Other entries take the Text colour of the
    // application palette again, so a red entry does not colour the next one.
    palette.setColor(QPalette::Text, info.factsRed ? themeColour(ThemeColour::AlertText, QApplication::palette(mPData))
                                                   : QApplication::palette(mPData).color(QPalette::Text));
    mPData->setPalette(palette);

    // The note is kept as stored for copyNote. The shown copy has each CR LF turned into a single
    // line break.
    d->note = info.note;
    QString shownNote = info.note;
    shownNote.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mPInfo->setPlainText(shownNote);
    scrollToTop(mPData);
    scrollToTop(mPInfo);

    lbDelphiVer2->setText(info.devVersion);
    imgDev->setToolTip(info.devVersion);
    lbProjName->setText(info.projectName);
    lbDate->setText(info.dateText);
}

void EntryInfoPage::showPictures(const EntryInfo &info)
{
    // A project group picture wins over the entry's own picture. The entry's picture is scaled to
    // fit 32×32 keeping its aspect ratio, so 64×48 becomes 32×24. With neither, imgProj stays
    // empty from clearEntry.
    if (info.projectGroupPicture)
        imgProj->setPixmap(QPixmap::fromImage(programPicture(ProgramPicture::ProjectGroup, LargePicture)));
    else if (!info.picture.isNull())
        imgProj->setPixmap(QPixmap::fromImage(
            info.picture.scaled(LargePicture, LargePicture, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    // Lazarus entries show imgDev and hide pb1 with tag -1, so only one IDE picture is ever
    // visible.
    if (info.lazarusFramework) {
        imgDev->show();
        pb1->hide();
        pb1->setProperty(TagProperty, -1);
        // The view numbers its Lazarus pictures the other way round from the IDE lists: its picture 1
        // is the one of the 0.x versions.
        imgDev->setPixmap(QPixmap::fromImage(lazarusPicture(info.lazarusPictureIndex == 1 ? 0 : 1, LargePicture)));
    } else {
        imgDev->hide();
        // A negative Delphi index hides pb1 and makes it paint nothing.
        pb1->setProperty(TagProperty, info.delphiPictureIndex);
        pb1->setVisible(info.delphiPictureIndex >= 0);
    }
    // Repaints pb1 in both branches, since a changed tag alone does not trigger a paint.
    pb1->update();
}

void EntryInfoPage::showDocumentation(const EntryInfo &info)
{
    // The paths are stored for the click lambdas made in the constructor.
    d->htmlPath = info.htmlLink;
    d->folioPath = info.folioLink;
    d->pdfPath = info.pdfLink;
    const std::tuple<QLabel *, QLabel *, QString> links[] = {
        {lbHtml, d->imgHtml, info.htmlLink}, {lbFolio, d->imgFolio, info.folioLink}, {lbPdf, d->imgPdf, info.pdfLink}};
    // A link's label and icon are shown only when its path is non-empty, and the icon's tooltip
    // shows the full path.
    for (const auto &[label, icon, path] : links) {
        label->setVisible(!path.isEmpty());
        icon->setVisible(!path.isEmpty());
        icon->setToolTip(path);
    }
    // The caption has its own flag, apart from whether any link is visible.
    lbSrc->setVisible(info.docuCaptionVisible);
}

QString EntryInfoPage::selectedNoteText() const
{
    // Only the selected part of the note, with its line breaks turned into CR LF.
    return withWindowsLineBreaks(mPInfo->textCursor().selectedText());
}

void EntryInfoPage::copyNote()
{
    const QString selected = selectedNoteText();
    // With no selection the whole stored note is copied, keeping its original CR LF line breaks.
    Platform::current().clipboard().setText(selected.isEmpty() ? d->note : selected);
}

void EntryInfoPage::openNoteLink()
{
    // The link is whatever text is selected in the note, after the same line-break conversion.
    OpenWebLink(selectedNoteText());
}
