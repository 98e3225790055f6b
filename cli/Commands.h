#pragma once

#include <QStringList>
#include <QTextStream>

// One command of the companion `quarn`. `args` are the words after the command's name, without
// the global "--json" flag. Exit codes: 0 success, 1 wrong usage, 2 missing or unreadable file.
struct CommandContext {
    QStringList args;
    bool json = false;
    QTextStream &out;
    QTextStream &err;
};

enum ExitCode { ExitOk = 0, ExitUsage = 1, ExitFileError = 2 };

int runCatalogueCommand(CommandContext &context);
int runVersionNameCommand(CommandContext &context);
int runAnalyseCommand(CommandContext &context);
int runIdesCommand(CommandContext &context);
