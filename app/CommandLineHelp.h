#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program answers on its command line instead of starting: its help for "--help" or
// "-h", its version for "--version" (the first of them named wins); nullopt when it is to start.
// Asked before the window system is, so both work without a display. arguments[0] is the program.
std::optional<QString> commandLineAnswer(const QStringList &arguments);
