#pragma once

#include "cli/Commands.h"

// quarn catalogue add CATALOGUE [--list N] [--under HEADING/PATH] [--framework VCL|FMX|LCL] FILE...
// `args` are the words after "add".
int addToCatalogue(CommandContext &context, const QStringList &args);

// quarn catalogue import-wuppdi CATALOGUE INI [--under HEADING/PATH]
// `args` are the words after "import-wuppdi".
int importWuppdiIntoCatalogue(CommandContext &context, const QStringList &args);
