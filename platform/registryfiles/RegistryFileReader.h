#pragma once

#include "platform/Registry.h"
#include "platform/registryfiles/RegistryHive.h"

#include <QStringView>

enum class RegistryFileFormat {
    Unknown,  // not a registry file: nothing is read
    Regedit5, // "Windows Registry Editor Version 5.00", roots named in the key headers
    Regedit4, // "REGEDIT4", the same with ANSI bytes in hex strings
    Wine,     // "WINE REGISTRY Version 2", key paths relative to the file's root
};

// The format named by the first line of a registry file's text.
RegistryFileFormat registryFileFormat(QStringView text);

// Reads the keys and values of `root` from a registry file's text into `hive`, after what the hive
// already holds (later keys merge, later values replace). A Wine file belongs wholly to
// `wineFileRoot`, so it adds nothing when that is not `root`. Damaged lines (a missing quote or
// bracket, a broken escape, an unknown value type, a cut-off continuation) are skipped; the rest of
// the file is still read.
RegistryFileFormat readRegistryText(QStringView text, RegistryRoot root, RegistryRoot wineFileRoot, RegistryHive &hive);
