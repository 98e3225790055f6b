/*
 * Checks the help pages. A scan of the program's sources collects every quoted page name that
 * starts with a capital letter and requires a German and an English page for each one. The lookup
 * tests write pages into a temporary program folder, under bin/help and under the share
 * installation folder, to see which location wins and how a topic is opened.
 */
#include "shared/HelpPages.h"

#include "platform/fakes/FakePlatform.h"
#include "shared/FileTools.h"
#include "shared/ToolsUnit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace
{

const QString SourceDir = QStringLiteral(QUARN_SOURCE_DIR);

// Every help topic the program's code names: a page name as a text ("Optionen.htm"). Lower-case
// names such as the project documentation's "index.htm" belong to the user's projects.
QSet<QString> topicsNamedInTheCode()
{
    // Static, so the pattern is compiled once for all files; the capture is the page name without
    // its quotes.
    static const QRegularExpression topic(QStringLiteral("\"([A-Z][A-Za-z]*\\.htm)\""));
    QSet<QString> topics;
    for (const char *folder :
         {"app", "catalogue", "cli", "ide", "importing", "options", "projects", "search", "settings", "shared"}) {
        QDirIterator it(SourceDir + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // A file that cannot be opened is skipped rather than failing the scan.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &m : topic.globalMatch(text))
                topics << m.captured(1);
        }
    }
    return topics;
}

QStringList pagesIn(const QString &language)
{
    // Only the file names are returned, so the German and English lists can be compared directly.
    return QDir(SourceDir + QStringLiteral("/help/") + language).entryList({QStringLiteral("*.htm")}, QDir::Files);
}

void write(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}

} // namespace

TEST(HelpPages, EveryTopicNamedInTheCodeHasAGermanAndAnEnglishPage)
{
    // The fixed names below make sure the scan found something, because an empty set would let the
    // loop that follows pass without checking anything.
    const QSet<QString> topics = topicsNamedInTheCode();
    // The scan found the help buttons at all.
    for (const char *known : {"Projektdialog.htm", "SearchInAllProjects.htm", "ImportMoreProjects.htm", "Optionen.htm",
                              "ProgrammDatenverzeichnis.htm", "IDEManager.htm", "Index.htm"})
        EXPECT_TRUE(topics.contains(QLatin1String(known))) << known;
    // Each topic must exist in both language folders; the failure message names the language and
    // the page.
    for (const QString &topic : topics)
        for (const char *language : {"de", "en"})
            EXPECT_TRUE(QFile::exists(SourceDir + QStringLiteral("/help/") + QLatin1String(language) + '/' + topic))
                << language << "/" << topic.toStdString();
    // Each page has its counterpart in the other language.
    EXPECT_EQ(pagesIn(QStringLiteral("de")), pagesIn(QStringLiteral("en")));
}

TEST(HelpPages, APageIsFoundBesideTheProgramOrInTheInstallation)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path()); // the program is <dir>/bin/quarn-manager
    write(dir.path() + QStringLiteral("/bin/help/en/Optionen.htm"));
    write(dir.path() + QStringLiteral("/share/quarn-manager/help/de/Optionen.htm"));
    write(dir.path() + QStringLiteral("/share/quarn-manager/help/de/Index.htm"));

    const struct {
        const char *topic, *language, *found;
    } cases[] = {
        {"Optionen.htm", "en", "/bin/help/en/Optionen.htm"}, // the build tree's pages first
        {"Optionen.htm", "de", "/share/quarn-manager/help/de/Optionen.htm"},
        {"Index.htm", "de", "/share/quarn-manager/help/de/Index.htm"},
        {"Index.htm", "en", ""},
        {"../de/Index.htm", "en", ""}, // a topic names a page, never a path
        {"", "de", ""},
    };
    for (const auto &c : cases) {
        const QString page = HelpPageFor(QString::fromUtf8(c.topic), QString::fromUtf8(c.language));
        // An empty expected path means HelpPageFor must return an empty string; otherwise the
        // expected path is built under dir and cleaned before the comparison.
        EXPECT_EQ(page, *c.found ? QDir::cleanPath(dir.path() + QString::fromUtf8(c.found)) : QString())
            << c.topic << " " << c.language;
    }
    // Only the exact text "EN" selects English; anything else, even lower-case "en", falls back to
    // German.
    EXPECT_EQ(HelpLanguageFor(QStringLiteral("EN")), "en");
    for (const char *other : {"en", "DE", ""})
        EXPECT_EQ(HelpLanguageFor(QString::fromUtf8(other)), "de") << other;
}

TEST(HelpPages, OpenHelpTopicOpensThePageOfTheLanguageInTheBrowser)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    write(dir.path() + QStringLiteral("/bin/help/en/Projektdialog.htm"));
    const ToolsUnitValues previous = toolsUnit();
    toolsUnit().HelpLanguage = QStringLiteral("en");

    OpenHelpTopic(QStringLiteral("Projektdialog.htm"));
    ASSERT_EQ(fake.shell().calls.size(), 1);
    EXPECT_EQ(fake.shell().calls.first().file, dir.path() + QStringLiteral("/bin/help/en/Projektdialog.htm"));
    // The page file itself is opened, with no parameters.
    EXPECT_EQ(fake.shell().calls.first().parameters, QString());

    // A page that is missing, or that no program opens, is told.
    OpenHelpTopic(QStringLiteral("Optionen.htm"));
    // The missing page gives the first message; after this line only the shell fails, which gives
    // the second.
    fake.shell().nextResult = false;
    OpenHelpTopic(QStringLiteral("Projektdialog.htm"));
    toolsUnit() = previous;
    ASSERT_EQ(fake.dialogs().shownTexts.size(), 2);
    EXPECT_EQ(fake.dialogs().shownTexts.at(0), "Die Hilfeseite Optionen.htm wurde nicht gefunden.");
    EXPECT_TRUE(fake.dialogs().shownTexts.at(1).contains("konnte nicht geöffnet werden"));
}
