#pragma once

#include <QDate>
#include <QString>

// What the build says about the program: its version (the project's, the one number for the
// window title, the About box and --version), the day it was built and the tools it was built with.
QString BuildVersion();
QDate BuildDate();
// The compiler with its version, e.g. "GCC 12.2.0".
QString BuildCompiler();
// The compiler and the Qt version the program runs with, e.g. "GCC 12.2.0, Qt 6.4.2".
QString BuildTools();
