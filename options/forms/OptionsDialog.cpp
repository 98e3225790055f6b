/*
 * Builds the options dialog: a list of page names on the left and a stack of eight pages on the
 * right. Each page's object name is its German name, and each list item stores that name, so the
 * list and the stack are linked by the name and never by position. The constructor builds every
 * page, offers the allowed ones through fillPageList and loads the current values through fill.
 * bnOKClick collects the controls into one OptionsValues, writes them in one rewrite and applies
 * them to the running program only after that write succeeds. Whichever way the dialog closes,
 * done remembers the page shown for the next opening.
 */
#include "options/forms/OptionsDialog.h"

#include "options/forms/PathLineDelegate.h"

#include "catalogue/CatalogueDocument.h"
#include "ide/forms/IdeMenus.h"
#include "platform/IniFile.h"
#include "platform/Platform.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "shared/FileTools.h"
#include "shared/ThemeColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

// The pages by their German names: the three the page list always offers first, then the rest.
const char *const PageNames[] = {
    QT_TRANSLATE_NOOP("Tfrm_Options", "Hilfsprogramme"),
    QT_TRANSLATE_NOOP("Tfrm_Options", "Programmsprache"),
    QT_TRANSLATE_NOOP("Tfrm_Options", "Oberflächendesign"),
    QT_TRANSLATE_NOOP("Tfrm_Options", "Delphi-Programmpfade"),
    QT_TRANSLATE_NOOP("Tfrm_Options", "Lazarus-Programmpfade"),
    QT_TRANSLATE_NOOP("Tfrm_Options", "Projekt-Spalten"),
    QT_TRANSLATE_NOOP("Tfrm_Options", "Programmverhalten"),
    QT_TRANSLATE_NOOP("Tfrm_Options", "Programm-Datenverzeichnis"),
};
// Pages that edit what an IDE add-in decides itself.
const QStringList NotInSlaveMode = {QStringLiteral("Delphi-Programmpfade"), QStringLiteral("Lazarus-Programmpfade"),
                                    QStringLiteral("Projekt-Spalten"), QStringLiteral("Programmverhalten")};

// A word-wrapped label. With `red`, the WindowText colour becomes the theme's alert colour, taken
// from the label's own palette so it matches the design in use.
QLabel *note(const QString &text, QWidget *parent, bool red = false)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (red) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, themeColour(ThemeColour::AlertText, palette));
        label->setPalette(palette);
    }
    return label;
}

// Built on note, so titles wrap like notes and are only made bold.
QLabel *title(const QString &text, QWidget *parent)
{
    QLabel *label = note(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// autoDefault is switched off so that a focused page button does not take over Enter; OK, set as
// the default below, stays the button that Enter presses.
QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The "Tfrm_Options" context matches the QT_TRANSLATE_NOOP marks in PageNames. When no translation
// is loaded, translate returns the German text unchanged.
QString OptionsPageCaption(const QString &germanName)
{
    return QCoreApplication::translate("Tfrm_Options", germanName.toUtf8().constData());
}

// Keeps the table's order; fillPageList offers the pages in this order.
QStringList Tfrm_Options::pageNames()
{
    QStringList names;
    for (const char *name : PageNames)
        names << QString::fromUtf8(name);
    return names;
}

// dataChoices is worked out once from the platform's folders, and fill and chosenDataFolder both
// read it. The order below matters: the pages exist before fill sets their controls, and the
// list's signal is connected before fill selects a row.
Tfrm_Options::Tfrm_Options(IdeMenus &ides, CatalogueDocument &catalogue, QWidget *parent)
    : QDialog(parent), ides(ides), catalogue(catalogue), dataChoices(DataFolderChoicesOf(Platform::current().folders()))
{
    setObjectName(QStringLiteral("frm_Options"));
    setWindowTitle(QStringLiteral("Optionen...")); // the same in both languages
    lbTree = new QListWidget(this);
    lbTree->setObjectName(QStringLiteral("lbTree"));
    // The fixed width keeps the page list from growing with long translated captions; the stack
    // takes the rest of the width through its stretch of 1.
    lbTree->setFixedWidth(190);
    nb1 = new QStackedWidget(this);
    nb1->setObjectName(QStringLiteral("nb1"));
    // The notebook's pages in the order of the form; the list decides what is offered.
    buildDelphiPage();
    buildLazarusPage();
    buildDataFolderPage();
    buildDesignPage();
    buildUtilitiesPage();
    buildColumnsPage();
    buildBehaviourPage();
    buildLanguagePage();

    bnOK = button(QStringLiteral("&Ok"), "bnOK", this);
    bnOK->setDefault(true);
    bnCancel = button(tr("&Abbrechen"), "bnCancel", this);
    bnHelp = button(tr("&Hilfe"), "bnHelp", this);
    bnHelp->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnOK);
    buttons->addWidget(bnCancel);
    buttons->addWidget(bnHelp);
    auto *body = new QHBoxLayout;
    body->addWidget(lbTree);
    body->addWidget(nb1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // A fixed size makes the dialog non-resizable, so every page must fit 780 by 520.
    setFixedSize(780, 520);

    // The item's UserRole holds the German page name that showPage looks for. A null item comes
    // when the list loses its current item, and then the shown page stays as it is.
    connect(lbTree, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            showPage(item->data(Qt::UserRole).toString());
    });
    connect(bnOK, &QPushButton::clicked, this, &Tfrm_Options::bnOKClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The data folder page has its own help topic; every other page, and an empty name, opens the
    // general options topic.
    connect(bnHelp, &QPushButton::clicked, this, [this] {
        OpenHelpTopic(currentPageName() == QLatin1String("Programm-Datenverzeichnis")
                          ? QStringLiteral("ProgrammDatenverzeichnis.htm")
                          : QStringLiteral("Optionen.htm"));
    });
    // The page list is filled before fill, because fill searches its items for the last page
    // shown. Selecting that row fires the signal connected above, and so the matching page is
    // shown.
    fillPageList();
    fill();
}

Tfrm_Options::~Tfrm_Options() = default;

// The object name is the key that showPage searches for, so each page name must be unique among
// the stack's children.
QWidget *Tfrm_Options::addPage(const QString &name)
{
    auto *page = new QWidget(nb1);
    page->setObjectName(name);
    nb1->addWidget(page);
    return page;
}

// Delphi lines cannot be added or removed here: they follow the Delphi names of the IDE menus, and
// only their path part is edited. The button and a double-click run the same handler.
void Tfrm_Options::buildDelphiPage()
{
    QWidget *page = addPage(QStringLiteral("Delphi-Programmpfade"));
    lbDVers = new QListWidget(page);
    lbDVers->setObjectName(QStringLiteral("lbDVers"));
    lbDVers->setItemDelegate(new PathLineDelegate(lbDVers));
    bnEdit = button(tr("&Bearbeiten"), "bnEdit", page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(title(tr("Programm-Pfade für Delphi-Versionen:"), page));
    layout->addWidget(lbDVers, 1);
    layout->addWidget(bnEdit, 0, Qt::AlignRight);
    layout->addWidget(note(tr("Normalerweise findet das Programm die Programm-Pfade von Delphi automatisch. Falls das "
                              "einmal nicht gelingen sollte, oder das ermittelte Ergebnis nicht stimmt, können Sie das "
                              "hier korrigieren. Geben Sie dazu den Namen der gewünschten Delphi-Exedatei beim "
                              "passenden Eintrag ein. Alle Änderungen werden erst durch Bestätigung des Dialogs "
                              "übernommen."),
                           page));
    connect(bnEdit, &QPushButton::clicked, this, &Tfrm_Options::bnEditClick);
    connect(lbDVers, &QListWidget::itemDoubleClicked, this, &Tfrm_Options::bnEditClick);
}

// Unlike the Delphi page, the Lazarus list can be extended and shortened, because its lines are
// free text in the "name#path" form.
void Tfrm_Options::buildLazarusPage()
{
    QWidget *page = addPage(QStringLiteral("Lazarus-Programmpfade"));
    lbLVers = new QListWidget(page);
    lbLVers->setObjectName(QStringLiteral("lbLVers"));
    lbLVers->setItemDelegate(new PathLineDelegate(lbLVers));
    bnAddLaz = button(tr("Hin&zufügen"), "bnAddLaz", page);
    bnEditLaz = button(tr("&Bearbeiten"), "bnEditLaz", page);
    bnDelLaz = button(tr("&Löschen"), "bnDelLaz", page);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnAddLaz);
    buttons->addWidget(bnEditLaz);
    buttons->addWidget(bnDelLaz);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(title(tr("Programm-Pfade für Lazarus-Versionen:"), page));
    layout->addWidget(lbLVers, 1);
    layout->addLayout(buttons);
    layout->addWidget(note(tr("Ändern oder ergänzen Sie hier die Programmpfade für Lazarus. Insbesondere, wenn Sie "
                              "mehrere Lazarus-Versionen auf dem PC haben, können Sie hier die entsprechenden Einträge "
                              "ergänzen oder korrigieren. Erfassen Sie die Einträge in der Form "
                              "\"Lazarus-Version#Programmpfad.exe\"."),
                           page));
    layout->addWidget(note(
        tr("Hinweis: Wenn Sie hier IDE's hinzufügen, Löschen oder Ändern wird ein Neustart des Programms empfohlen."),
        page, true));
    connect(bnAddLaz, &QPushButton::clicked, this, &Tfrm_Options::bnAddLazClick);
    connect(bnEditLaz, &QPushButton::clicked, this, &Tfrm_Options::bnEditLazClick);
    connect(lbLVers, &QListWidget::itemDoubleClicked, this, &Tfrm_Options::bnEditLazClick);
    connect(bnDelLaz, &QPushButton::clicked, this, &Tfrm_Options::bnDelLazClick);
}

// The two action buttons on this page work at once through moveDataFolder, apart from OK and
// Cancel. The standard and documents fields only show fixed folders and are read-only; only the
// free field can be typed into.
void Tfrm_Options::buildDataFolderPage()
{
    QWidget *page = addPage(QStringLiteral("Programm-Datenverzeichnis"));
    rbDataStandard = new QRadioButton(tr("Standard Programm-Datenverzeichnis"), page);
    rbDataDocuments = new QRadioButton(tr("Im Systemordner \"Dokumente\""), page);
    rbDataFree = new QRadioButton(tr("Freie Verzeichnisauswahl"), page);
    edDataStandard = new QLineEdit(page);
    edDataDocuments = new QLineEdit(page);
    edDataFree = new QLineEdit(page);
    edDataStandard->setReadOnly(true);
    edDataDocuments->setReadOnly(true);
    bnSelectDir = button(tr("Aus&wählen..."), "bnSelectDir", page);
    bnDataWithCopy = button(tr("&1. Änderungen mit Datenmitnahme übernehmen"), "bnDataWithCopy", page);
    bnDataOnly = button(tr("&2. Nur Datenverzeichnis ändern"), "bnDataOnly", page);
    auto *free = new QHBoxLayout;
    free->addWidget(edDataFree, 1);
    free->addWidget(bnSelectDir);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(title(tr("Programm-Datenverzeichnis ändern"), page));
    layout->addWidget(rbDataStandard);
    layout->addWidget(edDataStandard);
    layout->addWidget(rbDataDocuments);
    layout->addWidget(edDataDocuments);
    layout->addWidget(rbDataFree);
    layout->addLayout(free);
    layout->addWidget(note(tr("In bestimmten Fällen (z.B. arbeiten im Team über Netzwerk, etc) möchten Sie evtl. das "
                              "Programm-Datenverzeichnis ändern. Diese Änderung bezieht sich z.B. auf die Inhalte der "
                              "verwalteten Projektlisten, etc. Die Ini-Datei wird immer im "
                              "Standard-Programmdatenverzeichnis gespeichert."),
                           page));
    layout->addWidget(bnDataWithCopy, 0, Qt::AlignLeft);
    layout->addWidget(note(tr("Klicken Sie hier, um die Änderungen zu übernehmen. Daten werden nur kopiert und bleiben "
                              "an der alten Stelle erhalten."),
                           page));
    layout->addWidget(bnDataOnly, 0, Qt::AlignLeft);
    layout->addWidget(note(tr("Klicken Sie hier, um nur das geänderte Datenverzeichnis zu übernehmen.  Programm wird "
                              "dann beendet."),
                           page));
    layout->addWidget(note(tr("Achtung: Lesen Sie sich auch den Hilfetext hierzu durch!"), page, true));
    layout->addStretch();
    connect(bnSelectDir, &QPushButton::clicked, this, &Tfrm_Options::bnSelectDirClick);
    // `true` copies the catalogue and keeps the program running; `false` only changes the setting
    // and ends the program.
    connect(bnDataWithCopy, &QPushButton::clicked, this, [this] { moveDataFolder(true); });
    connect(bnDataOnly, &QPushButton::clicked, this, [this] { moveDataFolder(false); });
}

// The hidden font-size box still takes part in fill and bnOKClick, so the stored value passes
// through the dialog unchanged.
void Tfrm_Options::buildDesignPage()
{
    QWidget *page = addPage(QStringLiteral("Oberflächendesign"));
    cbDarkDesign = new QCheckBox(tr("Dunkles Design"), page);
    // Kept in the settings for the list font; there is no control for it on the page.
    cbSchriftgrad = new QComboBox(page);
    cbSchriftgrad->addItems({QStringLiteral("Automatisch"), QStringLiteral("8"), QStringLiteral("9")});
    cbSchriftgrad->hide();
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(cbDarkDesign);
    layout->addWidget(note(tr("Änderungen erst beim nächsten Start der IDE wirksam"), page));
    layout->addStretch();
}

void Tfrm_Options::buildUtilitiesPage()
{
    QWidget *page = addPage(QStringLiteral("Hilfsprogramme"));
    edFileMan = new QLineEdit(page);
    edFileMan->setObjectName(QStringLiteral("edFileMan"));
    bnFileMan = button(QStringLiteral("..."), "bnFileMan", page);
    edPDFProg = new QLineEdit(page);
    edPDFProg->setObjectName(QStringLiteral("edPDFProg"));
    bnPDFProg = button(QStringLiteral("..."), "bnPDFProg", page);
    bnFileMan->setFixedWidth(32);
    bnPDFProg->setFixedWidth(32);
    edEditorCommand = new QLineEdit(page);
    edEditorCommand->setObjectName(QStringLiteral("edEditorCommand"));
    // Lays out one field with an optional browse button; the editor command passes nullptr because
    // it has no browse button.
    auto row = [](QLineEdit *field, QPushButton *browse) {
        auto *line = new QHBoxLayout;
        line->addWidget(field, 1);
        if (browse)
            line->addWidget(browse);
        return line;
    };
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Dateimanager:"), page));
    layout->addLayout(row(edFileMan, bnFileMan));
    layout->addWidget(note(tr("Ersetzt Aufrufe des Windows-Explorers"), page));
    layout->addSpacing(8);
    layout->addWidget(new QLabel(tr("PDF-Betrachter:"), page));
    layout->addLayout(row(edPDFProg, bnPDFProg));
    layout->addWidget(note(tr("Geben Sie hier das Programm zur Anzeige von PDF-Dateien an"), page));
    layout->addSpacing(8);
    layout->addWidget(new QLabel(tr("Editor-Befehlszeile:"), page));
    layout->addLayout(row(edEditorCommand, nullptr));
    layout->addWidget(note(tr("Öffnet Dateien, wenn der Quarn-Editor fehlt. %f steht für die Datei, %l für die Zeile, "
                              "zum Beispiel: kate %f --line %l"),
                           page));
    layout->addStretch();
    // Both browse buttons share chooseProgram, which writes the chosen file into the given field.
    connect(bnFileMan, &QPushButton::clicked, this, [this] { chooseProgram(edFileMan); });
    connect(bnPDFProg, &QPushButton::clicked, this, [this] { chooseProgram(edPDFProg); });
}

// Item index i stands for i + 1 columns: fill subtracts 1 and bnOKClick adds 1, so 5 columns is
// index 4, the last item.
void Tfrm_Options::buildColumnsPage()
{
    QWidget *page = addPage(QStringLiteral("Projekt-Spalten"));
    cbColumns = new QComboBox(page);
    cbColumns->setObjectName(QStringLiteral("cbColumns"));
    cbColumns->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Anzahl der zu verwendenden Projektspalten"), page));
    layout->addWidget(cbColumns, 0, Qt::AlignLeft);
    layout->addWidget(note(tr("Standardmäßig werden im Projekt Manager alle 5 Spalten angezeigt, um dort Ihre Projekte "
                              "zu verwalten. Wollen Sie die Spalten reduzieren, können Sie hier eine geringere Anzahl "
                              "der Spalten  wählen, so haben Sie z.B. mehr Platz um die Spalten breiter anzeigen zu "
                              "lassen."),
                           page));
    layout->addStretch();
}

// The index of the double-click box is stored as doubleClickOpenProjIn, so item order counts: 0 is
// the IDE and 1 is the Quarn editor.
void Tfrm_Options::buildBehaviourPage()
{
    QWidget *page = addPage(QStringLiteral("Programmverhalten"));
    cbStopAfterExec = new QCheckBox(tr("Programm automatisch beenden"), page);
    cbDoubleClick = new QComboBox(page);
    cbDoubleClick->setObjectName(QStringLiteral("cbDoubleClick"));
    cbDoubleClick->addItems({QStringLiteral("IDE"), QStringLiteral("Quarn-Editor")});
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(title(tr("Verhalten nach Befehl zum Öffnen in IDE oder Editor"), page));
    layout->addWidget(cbStopAfterExec);
    layout->addWidget(note(tr("Aktivieren Sie diese Option, wenn das Programm direkt wieder geschlossen werden soll, "
                              "wenn Sie ein Projekt zum Öffnen in der IDE oder im Editor gestartet haben"),
                           page));
    layout->addSpacing(8);
    layout->addWidget(new QLabel(tr("Doppelklick auf Projekt öffnet dieses in:"), page));
    layout->addWidget(cbDoubleClick, 0, Qt::AlignLeft);
    layout->addStretch();
}

// Index 0 is German and index 1 is English; bnOKClick turns these into "DE" and "EN".
void Tfrm_Options::buildLanguagePage()
{
    QWidget *page = addPage(QStringLiteral("Programmsprache"));
    cbLanguage = new QComboBox(page);
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->addItems({QStringLiteral("Deutsch"), QStringLiteral("English")});
    cbEnglishIde = new QCheckBox(tr("Delphi nutzt englische IDE"), page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(title(tr("Programmsprache"), page));
    layout->addWidget(cbLanguage, 0, Qt::AlignLeft);
    layout->addWidget(note(tr("Wählen Sie hier die Anzeigesprache für das Programm. ACHTUNG: eine Änderung ergibt sich "
                              "erst nach Programmstart ( ! )."),
                           page));
    layout->addSpacing(8);
    layout->addWidget(cbEnglishIde);
    layout->addWidget(note(tr("Aktivieren Sie diese Option, wenn Sie eine englisch-sprachige Delphi-IDE verwenden, "
                              "damit das Öffnen von Dateien in der gleichen Delphi-Instanz funktioniert"),
                           page));
    layout->addStretch();
}

// In slave mode the four pages in NotInSlaveMode get no list item. They are still built in the
// stack, but nothing can select them. The shown caption is translated, while UserRole keeps the
// German name for lookups.
void Tfrm_Options::fillPageList()
{
    for (const QString &name : pageNames()) {
        if (program().SlaveMode && NotInSlaveMode.contains(name))
            continue;
        auto *item = new QListWidgetItem(OptionsPageCaption(name), lbTree);
        item->setData(Qt::UserRole, name);
    }
}

// All values come from one read of the settings file, except the language, which follows the
// running program.
void Tfrm_Options::fill()
{
    const IniFile ini(SettingsFileName());
    const OptionsValues options = ReadOptions(ini, program());
    QStringList delphiNames, lazarusNames;
    // The names come from the IDE menus' combo boxes, in their order; that order becomes the line
    // order of both IDE lists.
    for (int i = 0; i < ides.cbDVersions()->count(); ++i)
        delphiNames << ides.cbDVersions()->itemText(i);
    for (int i = 0; i < ides.CBLVersions()->count(); ++i)
        lazarusNames << ides.CBLVersions()->itemText(i);
    lbDVers->addItems(
        DelphiPathLines(ini, delphiNames, [this](const QString &name) { return ides.delphiExecutable(name); }));
    lbLVers->addItems(
        LazarusPathLines(ini, lazarusNames, [this](const QString &name) { return ides.lazarusExecutable(name); }));

    // The running program's UILanguage is shown rather than options.language: anything but "EN"
    // selects German.
    cbLanguage->setCurrentIndex(program().UILanguage == QLatin1String("EN") ? 1 : 0);
    cbDarkDesign->setChecked(options.useDarkDesign);
    // A stored 1 to 5 becomes index 0 to 4; for example, 3 columns selects the third item.
    cbColumns->setCurrentIndex(options.usedProjectColumns - 1);
    edFileMan->setText(options.fileMan);
    edPDFProg->setText(options.pdfProg);
    edEditorCommand->setText(options.editorCommand);
    cbEnglishIde->setChecked(options.englishIde);
    // A size the box does not offer is kept as it is, not replaced by the first choice.
    if (cbSchriftgrad->findText(options.schriftgrad) < 0)
        cbSchriftgrad->addItem(options.schriftgrad);
    cbSchriftgrad->setCurrentText(options.schriftgrad);
    cbStopAfterExec->setChecked(options.stopAfterExec);
    // The stored number is used directly as the item index: 0 is IDE and 1 is Quarn editor.
    cbDoubleClick->setCurrentIndex(options.doubleClickOpenProjIn);

    // The fields show native separators; chosenDataFolder turns the typed path back into the "/"
    // form.
    edDataStandard->setText(QDir::toNativeSeparators(dataChoices.standard));
    edDataDocuments->setText(QDir::toNativeSeparators(dataChoices.documents));
    // 0 means the current data path is the standard folder and 1 means the documents folder. Any
    // other result counts as a free choice, and only then is the free field filled with the
    // current path.
    switch (DataFolderChoiceFor(program().DataPath, dataChoices)) {
    case 0:
        rbDataStandard->setChecked(true);
        break;
    case 1:
        rbDataDocuments->setChecked(true);
        break;
    default:
        rbDataFree->setChecked(true);
        edDataFree->setText(QDir::toNativeSeparators(program().DataPath));
    }

    // The page name saved by done the last time the dialog closed.
    const QString last = ini.readString(SettingsKeys::LastOption.section, SettingsKeys::LastOption.key,
                                        QString::fromUtf8(SettingsKeys::LastOption.defaultValue));
    // Row 0 stays chosen when the saved name has no list item, for example a page left out in
    // slave mode. The first offered page is then shown.
    int row = 0;
    for (int i = 0; i < lbTree->count(); ++i)
        if (lbTree->item(i)->data(Qt::UserRole).toString() == last)
            row = i;
    lbTree->setCurrentRow(row);
}

// Only the stack's direct children are searched, so a control inside a page with the same object
// name cannot match. An unknown name leaves the current page shown.
void Tfrm_Options::showPage(const QString &name)
{
    if (QWidget *page = nb1->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
        nb1->setCurrentWidget(page);
}

QString Tfrm_Options::currentPageName() const
{
    // With no current item the result is empty; done then stores an empty page name.
    QListWidgetItem *item = lbTree->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// The item texts in list order, each a whole "name#path" line.
QStringList Tfrm_Options::lines(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void Tfrm_Options::bnOKClick()
{
    // Every field is set from the controls, so none of OptionsValues' defaults reaches the file.
    OptionsValues options;
    options.delphiLines = lines(lbDVers);
    options.lazarusLines = lines(lbLVers);
    options.fileMan = edFileMan->text();
    options.pdfProg = edPDFProg->text();
    options.editorCommand = edEditorCommand->text();
    options.schriftgrad = cbSchriftgrad->currentText();
    options.usedProjectColumns = cbColumns->currentIndex() + 1;
    options.stopAfterExec = cbStopAfterExec->isChecked();
    options.language = cbLanguage->currentIndex() == 1 ? QStringLiteral("EN") : QStringLiteral("DE");
    options.englishIde = cbEnglishIde->isChecked();
    options.useDarkDesign = cbDarkDesign->isChecked();
    // currentIndex is -1 when nothing is selected; qMax turns that into 0, the IDE choice.
    options.doubleClickOpenProjIn = qMax(0, cbDoubleClick->currentIndex());
    // The Delphi names are read again from the IDE menus and given to WriteOptions together with
    // the edited lines.
    QStringList delphiNames;
    for (int i = 0; i < ides.cbDVersions()->count(); ++i)
        delphiNames << ides.cbDVersions()->itemText(i);
    if (!WriteOptions(SettingsFileName(), options, delphiNames)) {
        // Nothing was written; the dialog stays open so the choices are not lost.
        Platform::current().dialogs().showMessage(tr("Die Einstellungen konnten nicht gespeichert werden:") +
                                                  QStringLiteral("\n") + QDir::toNativeSeparators(SettingsFileName()));
        return;
    }
    // The running program takes over the options only after the file has been written, so the
    // program and the file agree.
    ApplyOptions(program(), options);
    // accept goes through done, which also stores the page shown.
    accept();
}

// OK, Cancel, Escape and the reject in moveDataFolder all end here, so the page name is written in
// every case. It is written on its own, apart from WriteOptions.
void Tfrm_Options::done(int result)
{
    // Whichever way the dialog closes, the page shown is remembered for the next opening.
    IniFile(SettingsFileName())
        .writeString(SettingsKeys::LastOption.section, SettingsKeys::LastOption.key, currentPageName());
    // The base call closes the dialog only after the name has been stored.
    QDialog::done(result);
}
