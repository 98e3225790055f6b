/*
 * Looks for the help and version switches on the command line and returns the text to print
 * instead of starting; argument 0, the program itself, is skipped.
 */
#include "app/CommandLineHelp.h"

#include "settings/ProgramValues.h"

std::optional<QString> commandLineAnswer(const QStringList &arguments)
{
    // Arguments are tried in order and the first --version, --help or -h returns at once; every
    // other argument, such as a project file or the Slave triple, is passed over, so FILE followed
    // by --help still prints the help.
    for (const QString &argument : arguments.mid(1)) {
        // The version text is the program name, ProgramVersion and a trailing newline, ready to be
        // written as it is.
        if (argument == QLatin1String("--version"))
            return QStringLiteral("quarn-manager ") + ProgramVersion + QLatin1Char('\n');
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return QStringLiteral(
                "usage: quarn-manager [Slave IDE-NAME WINDOW-HANDLE]\n"
                "       quarn-manager FILE...\n"
                "       quarn-manager ARGUMENT\n"
                "       quarn-manager --help | --version\n"
                "\n"
                "Without arguments the program starts with its catalogue of projects.\n"
                "\n"
                "  FILE...\n"
                "          project files (.dpr .dproj .lpr .lpi .groupproj) to add to the catalogue:\n"
                "          each opens the entry dialog below the selected heading, as dropped files\n"
                "          do (an .lpi stands for the .lpr beside it). When the program runs already\n"
                "          on the same display, the files are handed to it and this start ends.\n"
                "  Slave IDE-NAME WINDOW-HANDLE\n"
                "          started by an IDE add-in: IDE-NAME is the calling IDE, which also chooses\n"
                "          the catalogue file (\"Delphi 12 Athens\" WPProjekteD12.dat, any other\n"
                "          WPProjekte.dat); WINDOW-HANDLE is the add-in's window as a decimal number.\n"
                "          The catalogue is then saved after every change.\n"
                "  ARGUMENT\n"
                "          any other text: while an instance started by an add-in runs on the same\n"
                "          display, a normal start hands its first argument to that instance and ends.\n"
                "  --help     this text\n"
                "  --version  the program's version\n");
    }
    // No switch was found, or only the program itself was given, so the caller goes on to start
    // the program.
    return std::nullopt;
}
