#pragma once

#include <QString>

class Registry;
class SystemFolders;

// Where the IDEs the manager shows keep their files. A Delphi found in a Wine prefix keeps its
// per-user data inside that prefix, in the prefix user's folders; without a prefix the folders of
// this machine's user stand in.
struct IdePlaces {
    QString winePrefix;      // empty: none
    QString appData;         // AppDataFolder of the IDEs: the prefix user's AppData/Roaming
    QString documents;       // DocumentsFolder: the prefix user's Documents
    QString commonDocuments; // CSIDL_COMMON_DOCUMENTS: the prefix's users/Public/Documents
};

// What the IDE manager reads: the registry (HKEY_CURRENT_USER of the prefix's user.reg or of the
// files of QUARN_REGISTRY), the places above and the IDE the program works for (CurrentIDE), whose
// demos the "Demos" list shows.
struct IdeManagerSources {
    const Registry *registry = nullptr;
    IdePlaces places;
    QString currentIde;
};

// The places of a prefix (found through the registry's shell folders, else drive_c/users/$USER,
// else the one user folder there is) or, with an empty prefix, the folders of this machine.
IdePlaces idePlaces(const Registry &registry, const QString &winePrefix, const SystemFolders &hostFolders);

// The program's own: the current platform's registry and folders, the prefix the IDEs were
// discovered in, and CurrentIDE.
IdeManagerSources hostIdeManagerSources();

// A path as an IDE wrote it ("C:\Users\Public\Documents\...") as this machine names it: drive
// letters through the prefix, letter case as found. Empty when it names nothing here (a network
// path, a drive without prefix, a relative path).
QString ideHostPath(const QString &storedPath, const IdePlaces &places);
