/*
 * Gathers what starting an IDE or an editor needs from the current platform and the program's
 * settings: the program folder, the Wine prefix and search path, the wine and xdg-open programs,
 * the editor command, and two callbacks for listing windows and starting a program.
 */
#include "ide/ProjectLaunch.h"

#include "platform/Platform.h"
#include "platform/ProgramSearch.h"
#include "settings/ProgramValues.h"
#include "settings/SettingsKeys.h"
#include "shared/PathTools.h"

LaunchEnvironment DefaultLaunchEnvironment()
{
    const Platform &platform = Platform::current();
    LaunchEnvironment environment;
    environment.programFolder = GetProgramFolder();
    // The prefix the IDEs were discovered in, so an IDE starts where it was found.
    environment.winePrefix = platform.programs().winePrefix(platform.registry());
    environment.searchPath = platform.programs().searchPath();
    environment.wineProgram = findProgram(QStringLiteral("wine"), environment.searchPath);
    environment.englishIde = program().EnglishIDE;
    environment.editorCommand = readSetting(SettingsKeys::EditorCommand);
    environment.desktopOpener = findProgram(QStringLiteral("xdg-open"), environment.searchPath);
    // The lambda asks the platform each time it is called, so every call sees the windows open at
    // that moment.
    environment.windows = [] { return Platform::current().windowSystem().topLevelWindows(); };
    environment.start = [](const ProgramLaunch &launch) {
        const QStringList wineEnvironment =
            launch.prefix.isEmpty() ? QStringList() : QStringList{QStringLiteral("WINEPREFIX=") + launch.prefix};
        return Platform::current().shell().startDetached(launch.program, launch.arguments, launch.folder,
                                                         wineEnvironment);
    };
    return environment;
}
