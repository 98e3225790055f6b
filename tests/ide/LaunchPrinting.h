#pragma once

#include "ide/ProjectLaunch.h"

#include <ostream>

// A start as a failed comparison shows it: the program, one argument a line, the folder.
inline void PrintTo(const ProgramLaunch &launch, std::ostream *os)
{
    *os << "{" << qPrintable(launch.via) << ": " << qPrintable(launch.program);
    for (const QString &argument : launch.arguments)
        *os << "\n    [" << qPrintable(argument) << "]";
    *os << "\n  in '" << qPrintable(launch.folder) << "'" << (launch.wine ? " wine" : "") << " prefix '"
        << qPrintable(launch.prefix) << "'}";
}
