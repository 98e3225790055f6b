#pragma once

#include <QString>

// The command forms of `quarn` and what they do, for --help and for wrong usage.

// The forms of one command, one a line: "quarn [--json] catalogue show FILE\n...".
QString commandUsage(const QString &command);
// The usage of one command followed by what each form does (quarn COMMAND --help).
QString commandHelp(const QString &command);
// Every command, the options and the exit codes (quarn --help).
QString programHelp();
// "quarn 5.1\n" (quarn --version).
QString versionText();
