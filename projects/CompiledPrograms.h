#pragma once

#include <QList>
#include <QString>

// Where a project's compiled program may lie, as "Starte EXE" offers it.
struct CompiledProgram {
    QString caption; // "Win64\Release\App.exe", the program's name, or the output path
    QString path;    // the program file on this machine
};

struct CompiledPrograms {
    QString exe;                  // the project file with ".exe" for its extension
    bool exeExists = false;
    QList<CompiledProgram> more;  // the menu: exe first when it exists, then the platform folders
                                  // and the <DCC_ExeOutput> folder; empty when none of those exists
};

// Looks beside the project file and in "Win32\Debug\", "Win32\Release\", "Win64\Debug\",
// "Win64\Release\" (in this order, the folders in any letter case, as a project copied from
// Windows may have them), then in the folder of the .dproj's <DCC_ExeOutput> (build variables
// are not expanded; a relative folder counts from the project's). A Lazarus project built here
// has a program without extension; that counts as the exe.
CompiledPrograms FindCompiledPrograms(const QString &projectFile);
