#pragma once

#include "cli/Commands.h"

// What the commands tell on the error stream, one line each: "quarn: COMMAND: FILE: TEXT", or with
// --json one object {"error": TEXT, "file": FILE}. A warning ("warning" instead of "error") does not
// change the exit code. "file" is null when no file is involved.
void reportError(CommandContext &context, const QString &file, const QString &text);
void reportWarning(CommandContext &context, const QString &file, const QString &text);

// Wrong usage: `problem` (when there is one) and the command's usage; with --json both in one error
// object. Returns ExitUsage.
int usageError(CommandContext &context, const QString &problem = QString());
