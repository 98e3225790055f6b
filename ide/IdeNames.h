#pragma once

#include <QString>

// The text looked for in a running IDE's window title: "Delphi 11 Alexandria" gives "Delphi 11",
// "Delphi 10 Seattle" gives "Delphi 10 " (with the blank), "Delphi 10.4 Sydney" gives "Delphi 10.4",
// any other name stays as it is.
QString ShortIDEName(const QString &ideName);

// The IDE's part of a macro name: ShortIDEName with every blank as "_" ("Delphi_10_").
QString MacroIdeName(const QString &ideName);
