#pragma once

#include <QStringList>
#include <QTextStream>

// One command of the companion `quarn`. `args` are the words after the command's name, without
// the global "--json" flag; `usage` is the command's usage, one form a line.
struct CommandContext {
    QString name;
    QStringList args;
    bool json = false;
    QTextStream &out;
    QTextStream &err;
    QString usage;
};

// 0 success; 1 wrong usage, or a value the tables do not know; 2 a missing or unreadable file (or
// one that cannot be written); 3 a damaged catalogue file.
enum ExitCode { ExitOk = 0, ExitUsage = 1, ExitUnknownValue = 1, ExitFileError = 2, ExitDamaged = 3 };

int runCatalogueCommand(CommandContext &context);
int runVersionNameCommand(CommandContext &context);
int runAnalyseCommand(CommandContext &context);
int runIdesCommand(CommandContext &context);
int runIdeCommand(CommandContext &context);
int runIdeToolsCommand(CommandContext &context);
int runOpenCommand(CommandContext &context);
int runWindowsCommand(CommandContext &context);
int runHandOverCommand(CommandContext &context);
int runSearchCommand(CommandContext &context);
int runFormToTextCommand(CommandContext &context);
int runFilesCommand(CommandContext &context);
int runDetailsCommand(CommandContext &context);
int runExportSettingsCommand(CommandContext &context);
int runThumbnailsCommand(CommandContext &context);
int runAboutCommand(CommandContext &context);
int runHelpPageCommand(CommandContext &context);
