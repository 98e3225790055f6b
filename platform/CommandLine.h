#pragma once

#include <QString>
#include <QStringList>

// Splits a parameter text into arguments exactly as a Windows program's C runtime does for the
// arguments after the program name: blanks and tabs separate outside quotes; backslashes are
// literal unless they precede a quote, where each pair gives one backslash and an odd one makes the
// quote literal; inside quotes "" gives a literal quote; "" alone is an empty argument.
QStringList splitWindowsCommandLine(const QString &parameters);

// The argument in double quotes as splitWindowsCommandLine reads it back whole: a quote inside is
// written \" and backslashes before a quote or at the end are doubled. A path a Windows program can
// name holds neither, so it is just the path in quotes.
QString quoteWindowsArgument(const QString &argument);
