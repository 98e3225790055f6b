/*
 * Checks the translations, where source texts are German and the translations English. readTs
 * turns a Qt .ts file into Message records. One test reruns lupdate over a copy of the committed
 * file and requires every message to be finished and non-empty. The others switch languages with
 * applyUiLanguage and compare QCoreApplication::translate results for the program's texts and for
 * Qt's own texts. Since the installed translators are process-wide, each test that switches ends
 * with German active.
 */
#include "settings/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace
{

// finished stays true unless the translation element carries a type attribute.
struct Message {
    QString context, source, translation;
    bool finished = true;
};

// Returns an empty list when the file cannot be opened, and adds a failed expectation on malformed
// XML.
QList<Message> readTs(const QString &fileName)
{
    QList<Message> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // Walks start elements in document order: each name sets the context, each message starts a
    // fresh record, source fills it, and translation completes and appends it, so a message
    // without a translation element is never listed.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = Message{context, {}, {}, true};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any type, such as unfinished, marks the message as not finished.
            message.finished = type.isEmpty();
            // A plural text keeps its forms in child elements; all of them count.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

} // namespace

// Collects the program's texts afresh over the committed translation file: a text written into the
// code without its English form shows up as an unfinished message.
TEST(Translation, EveryTextOfTheProgramHasItsEnglishForm)
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("quarn_en.ts"));
    // lupdate writes into a copy so the committed file stays untouched, and the owner permissions
    // let it write even if the original was read-only.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUARN_TS_FILE), ts));
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);

    // QUARN_LUPDATE_ARGS holds the arguments separated by |, with empty parts dropped, and the
    // copy is added as the -ts target.
    const QStringList arguments = QString::fromUtf8(QUARN_LUPDATE_ARGS).split(QLatin1Char('|'), Qt::SkipEmptyParts)
                                  << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUARN_LUPDATE), arguments);
    // 120000 ms gives lupdate two minutes, and its standard error is shown if it fails.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const QList<Message> messages = readTs(ts);
    // Without this check an empty result would pass the loop below.
    EXPECT_GT(messages.size(), 50); // lupdate found the program's texts at all
    for (const Message &m : messages) {
        // Each failure names the message's context and source text.
        SCOPED_TRACE((m.context + QStringLiteral(": ") + m.source).toStdString());
        EXPECT_TRUE(m.finished);
        EXPECT_FALSE(m.translation.isEmpty());
    }
}

TEST(Translation, EnglishIsInstalledOnlyForEN)
{
    const char *context = "TMainForm";
    const char *source = "&Datei";
    // Only the exact EN installs English; DE, lowercase en and an empty value all leave the German
    // source text and the German date style.
    applyUiLanguage(QStringLiteral("EN"));
    EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("&File"));
    EXPECT_EQ(uiDateStyle(), DateStyle::System);
    for (const char *other : {"DE", "en", ""}) {
        SCOPED_TRACE(other);
        applyUiLanguage(QLatin1String(other));
        EXPECT_EQ(QCoreApplication::translate(context, source), QStringLiteral("&Datei"));
        EXPECT_EQ(uiDateStyle(), DateStyle::German);
    }
}

// Qt's own texts (the buttons of a question, the file dialog) follow the program's language.
TEST(Translation, QtOwnTextsFollowTheLanguage)
{
    struct Case {
        const char *language, *context, *source, *shown;
    };
    // For DE, Qt's own buttons and dialogs read in German, and for EN they stay as Qt writes them.
    const Case cases[] = {
        {"DE", "QPlatformTheme", "&Yes", "&Ja"},         {"DE", "QPlatformTheme", "&No", "&Nein"},
        {"DE", "QFileDialog", "Look in:", "Suchen in:"}, {"EN", "QPlatformTheme", "&Yes", "&Yes"},
        {"EN", "QFileDialog", "Look in:", "Look in:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.source);
        applyUiLanguage(QLatin1String(c.language));
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.shown));
    }
    // Back to German for whatever runs next.
    applyUiLanguage(QStringLiteral("DE"));
}

// Texts whose letters were mixed up, doubled or missing, as they read now in both languages.
TEST(Translation, TheCorrectedTextsReadRight)
{
    const struct {
        const char *context, *german, *english;
    } corrected[] = {
        {"TF_ProjDlg", "Projektdatei (*.dproj, *.dpr, *.lpr):", "Project file (*.dproj, *.dpr, *.lpr):"},
        {"TMainForm", "In Projekten suchen <Strg+F>", "Search in projects"},
        {"TChild_Manager", "Projekt in Editor öffnen <Strg+E>", "Open project in Quarn Editor <Strg+E>"},
        {"TChild_Manager", "Projekt oder Datei-Eintrag hinzufügen <F4>", "Add a project or a Link <F4>"},
        {"TChild_Manager", "Neuen Untergliederungseintrag hinzufügen", "Add a sub header"},
        {"VersionWarning",
         "Bevor Sie das Projekt öffnen: Stellen Sie sicher, dass in Ihrem aktuellen Delphi alle notwendigen "
         "Komponenten installiert sind, die von diesem Projekt benötigt werden!",
         "Before opening the project: Make sure that in your current Delphi all necessary components required by "
         "this project are installed!"},
        {"EntryOpener", "Es existiert keine Datei mit dem Namen: ", "It does not exist a file with the name: "},
        {"TF_FindAll", "Konnte Datei nicht öffnen, Datei entweder nicht vorhanden oder Typ unbekannt!",
         "Can not open the file, it does not exist or filetype is unknown!"},
        {"TF_FindAll",
         "Fügen Sie hier konkrete Dateinamen, absolut oder relativ zum Projektpfad hinzu (siehe Beispiele in der "
         "Hilfe).",
         "Add additional filenames here, absolute or relative to the path of the project file"},
        {"TF_FindAll", "Projektspalten:", "Project columns:"},
        {"TF_FindAll", "Netzwerkpfade ausschließen", "Exclude network paths"},
        {"CatalogueEditing", "Soll der Eintrag %1[ %2 ] aus der Liste [ %3 ] %1wirklich entfernt werden?",
         "Really remove entry %1[ %2 ] from list [ %3 ]  ?"},
        {"CatalogueEditing", "Öffnen in aktueller Delphi IDE ", "Open in current Delphi IDE "},
        {"TMainForm", "Projekt in IDE öffnen", "Open project in IDE"},
        {"TIDEForm", "Ausgewählte Einträge in Zwischenablage kopieren", "Copy selected paths to clipboard"},
        {"Tfrm_Options", "Anzahl der zu verwendenden Projektspalten", "Number of columns to use"},
        {"Tfrm_Options", "Dunkles Design", "Use Dark Design"},
        {"Tfrm_Options", "Delphi-Programmpfade", "Delphi program paths"},
        {"IdeMenus", "Öffnen in Delphi-Version:", "Open in Delphi version:"},
    };
    // Under DE each German source reads as itself, and under EN as the English text of its row.
    for (const auto &c : corrected) {
        SCOPED_TRACE(c.german);
        applyUiLanguage(QStringLiteral("DE"));
        EXPECT_EQ(QCoreApplication::translate(c.context, c.german), QString::fromUtf8(c.german));
        applyUiLanguage(QStringLiteral("EN"));
        EXPECT_EQ(QCoreApplication::translate(c.context, c.german), QString::fromUtf8(c.english));
    }
    applyUiLanguage(QStringLiteral("DE"));

    // None of the old spellings is left in any text of either language.
    const QStringList misspelt{"Proect",         "Ssstrg",          "<Strg+E<",    "Add ad ",     "Add s ",
                               "Delhpi",         "Dateit",          "unkown",      "Besipiele",   "Realy",
                               "projekt in IDE", "selectes",        "seperated",   "pathes",      "Pathes",
                               "colums",         "User Dark",       "Öffen ",      "verwendenen", "Proojekt",
                               "Standardmaßig",  "Datenvezeichnis", "benutze ",    "Programmfad", "therewhich",
                               "Delphi-Verson",  "die Datein ",     "destionation"};
    // German spells these right; the English texts did not.
    const QStringList misspeltInEnglish{"absolut ", "relativ "};
    // These checks read the committed file itself, not the lupdate copy; the general list is
    // tested against source and translation, and the English-only list against translations alone.
    for (const Message &m : readTs(QStringLiteral(QUARN_TS_FILE))) {
        for (const QString &wrong : misspelt) {
            EXPECT_FALSE(m.source.contains(wrong)) << m.source.toStdString();
            EXPECT_FALSE(m.translation.contains(wrong)) << m.translation.toStdString();
        }
        for (const QString &wrong : misspeltInEnglish)
            EXPECT_FALSE(m.translation.contains(wrong)) << m.translation.toStdString();
    }
}
