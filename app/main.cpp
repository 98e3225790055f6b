#include "app/CommandLineHelp.h"
#include "app/DarkStyle.h"
#include "app/MainForm.h"
#include "app/OpenFiles.h"
#include "app/StartUp.h"
#include "platform/Platform.h"
#include "platform/linux/DesktopDialogs.h"
#include "platform/widgets/QtDialogs.h"
#include "settings/DataUnit.h"
#include "settings/Language.h"
#include "settings/ProgramValues.h"
#include "settings/Settings.h"
#include "settings/SettingsKeys.h"
#include "shared/HelpPages.h"
#include "shared/ProgramPictures.h"
#include "shared/ToolsUnit.h"
#include "shared/forms/ColorModule.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // Help and version need no display: they are answered before the application connects to one.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<QString> answer = commandLineAnswer(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return 0;
    }

    preferDesktopDialogs();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(programWindowIcon());
    startToolsUnit();
    startDataUnit();

    const CommandLine commandLine = parseCommandLine(QApplication::arguments());
    Platform::current().setDialogs(makeQtDialogs(applicationTitle(commandLine)));
    program().SlaveMode = commandLine.slaveMode();
    toolsUnit().HelpFileName = helpFileNameFor(QString());

    // Files named on the command line go to an instance that runs already, which adds them; when
    // none takes them, this instance does.
    const QStringList files = FileArguments(QApplication::arguments(), QDir::currentPath());
    if (!files.isEmpty() && HandOffFiles(Platform::current().windowSystem(), files))
        return 0;
    // A normal start while an IDE add-in's instance runs hands its argument over and ends.
    if (!program().SlaveMode && files.isEmpty() && handOffToSlaveInstance(commandLine))
        return 0;

    if (readSetting(SettingsKeys::UseDarkDesign))
        applyCarbonStyle();
    // On X11 Qt appends the display name to every window title; the main window's caption already
    // says what it is, so only SlaveMode (whose title is the application title) sets it.
    if (program().SlaveMode)
        QApplication::setApplicationDisplayName(applicationTitle(commandLine));
    // The help file follows the exact setting; the main window's language reads it with "DE" as default.
    toolsUnit().HelpFileName = helpFileNameFor(readSetting(SettingsKeys::Language));
    toolsUnit().HelpLanguage = HelpLanguageFor(readSetting(SettingsKeys::Language));

    settleMainWindowValues(commandLine);
    // Before any window exists: every window takes its texts when it is made, and the colour module
    // reads the screen's DPI once.
    applyUiLanguage(program().UILanguage);
    ColorModule();
    TMainForm mainForm;
    mainForm.show();
    if (!files.isEmpty())
        mainForm.openFiles(files);
    return app.exec();
}
