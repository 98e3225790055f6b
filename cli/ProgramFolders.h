#pragma once

// The settings file is named after the program file, and the companion programs lie beside it, so
// the companion answers for the program: installs this machine's folders with the program file
// beside this one (or where the build puts it).
void useProgramFolders();
