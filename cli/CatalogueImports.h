#pragma once

#include "catalogue/CatalogueTree.h"
#include "cli/Commands.h"

// quarn catalogue add CATALOGUE [--list N] [--under HEADING/PATH] [--framework VCL|FMX|LCL] FILE...
// `args` are the words after "add".
int addToCatalogue(CommandContext &context, const QStringList &args);

// quarn catalogue import-wuppdi CATALOGUE INI [--under HEADING/PATH]
// `args` are the words after "import-wuppdi".
int importWuppdiIntoCatalogue(CommandContext &context, const QStringList &args);

// One list of a catalogue as the program reads it: the built-in items (the first list without its
// "LCL" sub-headings), replaced by what the list's file holds when there is one.
struct LoadedList {
    CatalogueTree tree;
    QString file; // where the list is stored
};

// Reads list `list` (0 to 4) of the catalogue `catalogue`; ExitOk, or the exit code after the
// problem was told. A damaged file is not taken (ExitDamaged; `whenDamaged` follows its damage
// text): what could be read of it must not be written back over it.
int loadList(CommandContext &context, const QString &catalogue, int list, LoadedList &loaded,
             const char *whenDamaged = " (nothing added)");

// quarn catalogue check CATALOGUE [--search FOLDER]... [--apply]
// `args` are the words after "check".
int checkCatalogue(CommandContext &context, const QStringList &args);
