/*
 * Holds the one table of command forms that every help and usage text is built from. commandUsage
 * picks one command's forms as "quarn [--json] FORM" lines. commandHelp turns those lines into a
 * "usage:" block followed by the described forms, and programHelp lists all forms with the --json
 * and exit-code notes. formList lays the forms out in two columns, and each text keeps the table's
 * order.
 */
#include "cli/Usage.h"

#include "settings/ProgramValues.h"

#include <QStringList>

namespace
{

// One usage line of a command; several entries may share `command`, e.g. the five "catalogue"
// forms or the eight "ide-tools" forms.
struct Form {
    const char *command;
    const char *form;        // after "quarn [--json] "
    const char *description; // lines after the first start with '\n'
};

// The order here is the order of every help text. A command's forms are found only by exact match
// of the first string.
const Form forms[] = {
    {"catalogue", "catalogue show FILE", "the catalogue tree in file order"},
    {"catalogue", "catalogue copy [--force] IN OUT",
     "loads IN and saves it to OUT as the program does, with its backup;\n"
     "a damaged IN is copied only with --force, as far as it reads"},
    {"catalogue", "catalogue add CATALOGUE [--list N] [--under HEADING/PATH] [--framework VCL|FMX|LCL] FILE...",
     "adds project files (.dpr .dproj .lpr) and group files (.groupproj)\n"
     "as the import dialog does without its dialogs: recognised, groups\n"
     "below a heading of their own, only one framework with --framework;\n"
     "below HEADING/PATH of list N (1 to 5, default 1), else below the\n"
     "first node of the list; saves with its backup"},
    {"catalogue", "catalogue import-wuppdi CATALOGUE INI [--under HEADING/PATH]",
     "adds the favourites groups of the wuppdi plug-in's INI file to the\n"
     "first list, their Windows paths found in the Wine prefix"},
    {"catalogue", "catalogue check CATALOGUE [--search FOLDER]... [--apply]",
     "the entries of the five lists whose project file is missing, with\n"
     "the files of the same name found below each FOLDER (likeliest\n"
     "first); --apply gives each entry with exactly one such file that\n"
     "file and saves the lists with their backups"},
    {"version-name", "version-name VERSION", "the IDE name and update of a <ProjectVersion> value"},
    {"analyse", "analyse [--dversion NAME] FILE...",
     "what the program recognises in .dproj/.dpr/.lpr/.groupproj files:\n"
     "IDE, framework, application type, output, units, forms, icon"},
    {"ides", "ides", "the Delphi and Lazarus IDEs found on this machine,\nand every place looked in"},
    {"ide", "ide NAME [--platform P]",
     "what the IDE manager shows for one installed Delphi IDE: its folders,\n"
     "compiler version, the library paths of platform P (default Win32)\n"
     "and its recent, favourite and demo projects with their dates"},
    {"ide-tools", "ide-tools styles NAME [--vcl] [--installation]",
     "the FMX (or --vcl) style files of an installed Delphi IDE, from its\n"
     "public documents' style folder or, with --installation, from its\n"
     "Redist/styles folder, as the page \"Styles\" lists them"},
    {"ide-tools", "ide-tools styles --ksdev", "the style files of the KSDEV folder chosen in the program"},
    {"ide-tools", "ide-tools paserver NAME", "the PAServer installers of an installed Delphi IDE"},
    {"ide-tools", "ide-tools tools NAME",
     "the IDE's language tool, migration tool, style viewers and style\ndesigner, each with its file or -"},
    {"ide-tools", "ide-tools targets [BACKUP]",
     "the four Delphi 2007 build-target files: whether the Wine prefix\n"
     "has them, and with BACKUP whether that folder holds a copy"},
    {"ide-tools", "ide-tools save-targets BACKUP",
     "copies the build-target files of the Wine prefix into BACKUP"},
    {"ide-tools", "ide-tools restore BACKUP [--dry-run]",
     "\"Wiederherstellen\": with Vintra.exe beside the program writes its\n"
     "job file and starts it, else copies the backed-up files into the\n"
     "prefix; --dry-run only tells"},
    {"ide-tools", "ide-tools count FOLDER",
     "the files below FOLDER and their size, as the IDE manager's count\n"
     "button counts them: folders beginning with \".\" left out, links\n"
     "not followed"},
    {"open", "open FILE [--ide NAME] [--editor] [--line N] [--dry-run]",
     "opens a project as a double-click in the catalogue does: in its IDE,\n"
     "through the macro tool when that IDE runs; a Lazarus project in Lazarus;\n"
     "--ide NAME in that IDE, --editor in the editor (at --line);\n"
     "tells what it starts; --dry-run starts nothing"},
    {"windows", "windows",
     "the running Delphi IDE windows on the X11 display, as the IDE\n"
     "window finder lists them: window, title, class, project, IDE,\nunit and program"},
    {"search",
     "search TEXT [--case] [--whole-words] [--type source|forms|all] [--catalogue FILE] "
     "[--framework VCL|FMX|LCL] [--filter TEXT] [--additional NAME]... [--exclude-network] [PROJECT...]",
     "finds TEXT in the files of the catalogue's first list (or of the\n"
     "projects named) as the search dialog does; prints file:line:text;\n"
     "exit 0 with hits, 1 without, 2 on errors"},
    {"form-to-text", "form-to-text FILE", "a form file (.dfm .fmx) in its text form; a binary form is converted"},
    {"files", "files PROJECT",
     "the files tree of the page \"Projektdateien\" for a .dpr, .dproj or\n"
     ".lpr: units with forms, the folder's other units and files by kind,\n"
     "each with its image index, and the count below the tree"},
    {"details", "details PROJECT [--validate]",
     "the build settings of a .dproj as the page \"Details\" lists them:\n"
     "each keyword with its platform groups and values; --validate\n"
     "checks paths and referenced files as \"Validieren\" does"},
    {"export-settings", "export-settings PROJECT",
     "writes <project>_Quarn_Config.pas beside a .dpr or .dproj as the\n"
     "details page's Export does, and prints its path"},
    {"thumbnails", "thumbnails FOLDER [--store PATH] [--mask MASKS] [--show]",
     "one pass of the thumbnail store over the folder's pictures, as the\n"
     "file list's picture view runs it: made and stored, or reused when\n"
     "the file is unchanged; the store defaults to PictureCache in the\n"
     "file list's data folder; MASKS as \"*.jpg;*.png\"; --show opens\n"
     "the file list in a window instead, in its picture view"},
    {"thumbnails", "thumbnails --dump STORE", "the store's index as read: thumbnails and free slots"},
    {"about", "about",
     "what the About box and the directories dialog show: the version,\n"
     "the build's day, compiler and Qt, the IDE it runs for and the\n"
     "program's folders and files, each present or not"},
    {"hand-over", "hand-over FILE...",
     "hands project files to the Quarn Manager running on this display,\n"
     "which asks for each in its entry dialog as \"quarn-manager FILE...\"\n"
     "does; starts none: exit 2 when none runs or it does not answer"},
    {"help-page", "help-page [--language de|en] [TOPIC]",
     "the help page the program opens for TOPIC (\"Optionen.htm\") in the\n"
     "language (default de); without TOPIC every page of the language"},
};

// Descriptions start at this column, including under a form with a line of its own.
constexpr int DescriptionColumn = 36;

// "  FORM   DESCRIPTION" with the description's further lines under its first; a form too long
// for the column gets a line of its own.
QString formList(const QString &command)
{
    QString text;
    const QString indent(DescriptionColumn, QLatin1Char(' '));
    for (const Form &f : forms) {
        // An empty command lists every form, as programHelp does.
        if (!command.isEmpty() && command != QLatin1String(f.command))
            continue;
        const QString form = QStringLiteral("  ") + QLatin1String(f.form);
        // A form of up to 34 characters is padded to 36, leaving at least two spaces before the
        // description. A form of 35 or more is followed by a line break and 36 spaces. For
        // example, "  ides" becomes 36 characters wide.
        text += form.size() < DescriptionColumn - 1 ? form.leftJustified(DescriptionColumn)
                                                    : form + QLatin1Char('\n') + indent;
        // Each line break in the description becomes a line break plus 36 spaces, so further lines
        // sit under the first.
        text += QString::fromLatin1(f.description).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

// An unknown or empty command matches no entry and gives an empty text.
QString commandUsage(const QString &command)
{
    QString text;
    for (const Form &f : forms)
        if (command == QLatin1String(f.command))
            text += QStringLiteral("quarn [--json] ") + QLatin1String(f.form) + QLatin1Char('\n');
    return text;
}

QString commandHelp(const QString &command)
{
    // Splitting drops the empty piece after the last line break. "usage: " is seven characters, so
    // the seven-space prefix lines the later forms up under the first.
    QStringList lines = commandUsage(command).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i].prepend(i == 0 ? QStringLiteral("usage: ") : QStringLiteral("       "));
    // A blank line separates the usage block from the described forms of the same command.
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + formList(command);
}

// The forms of every command sit between the fixed head and the --json and exit-code notes.
QString programHelp()
{
    return QStringLiteral("usage: quarn [--json] COMMAND ...\n"
                          "       quarn COMMAND --help | quarn --help | quarn --version\n"
                          "\n"
                          "commands:\n") +
           formList(QString()) +
           QStringLiteral("\n"
                          "--json  machine-readable output on stdout; every message on stderr is then one\n"
                          "        JSON object a line: {\"error\": TEXT, \"file\": FILE} or {\"warning\": ...}\n"
                          "\n"
                          "exit codes: 0 done, 1 wrong usage or an unknown VERSION, 2 a missing, unreadable\n"
                          "or unwritable file, or nothing to open it with, 3 a damaged catalogue file\n"
                          "or form file; search: 0 found, 1 nothing found, 2 wrong usage or errors\n");
}

QString versionText()
{
    // ProgramVersion follows "quarn " on one line ending in a line break.
    return QStringLiteral("quarn ") + ProgramVersion + QLatin1Char('\n');
}
