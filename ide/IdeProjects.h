#pragma once

#include "ide/IdePlaces.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The project lists of the IDE manager's Projects page: the projects an IDE opened last, the
// user's favourites of it and the demos of the IDE the program works for. Paths stay as the IDE
// wrote them; dates and existence are those of the files they name on this machine.

enum class IdeProjectList { Recent, Favourites, Demos };

// One line of the list: the path and its date text.
struct IdeProjectLine {
    QString path;
    QString date;
    bool operator==(const IdeProjectLine &) const = default;
};

struct IdeProjectListing {
    QList<IdeProjectLine> lines;
    QString demosFolder; // Demos: CurrentDemosPath, the folder as the IDE names it
    bool cancelled = false;
};

// Asked between folders of the demos search, so a long search keeps the window responsive; false
// stops the search.
using SearchProgress = std::function<bool()>;

// Loads one list for the Delphi IDE `ideName`. Null when the source is not there at all (the IDE's
// key is absent, the favourites file is missing): the view then keeps the list it shows. Demos
// come from the "InstalledDemosDir" of CurrentIDE; an empty listing when that is not there.
std::optional<IdeProjectListing> LoadIdeProjects(IdeProjectList list, const QString &ideName,
                                                 const IdeManagerSources &sources, const SearchProgress &progress = {});

// The date text of a listed path: "dd.mm.yyyy hh:mm" of the file's last change, "-" for a network
// path ("\\" anywhere) and for a file that is not there.
QString ProjectDateText(const QString &path, const IdePlaces &places);

// The favourites file of the IDEs up to XE7: AppDataFolder + the IDE's key below "Software" +
// "myFavorites.xml", as this machine names it.
QString FavouritesFile(const QString &ideName, const IdePlaces &places);
// The locations of a favourites file: every "<project location=" part (the text after each ">"
// counts as a line of its own) gives the text between its first two double quotes. Read in pieces,
// so a file of any size or a line of many megabytes is no trouble.
QStringList ReadFavouritesFile(const QString &fileName);

// The filter of the list: the text in lower case split at "+"; a line stays when its path and date,
// in lower case, contain every piece (an empty piece matches nothing). An empty filter keeps all.
QList<IdeProjectLine> FilterProjectLines(const QList<IdeProjectLine> &lines, const QString &filter);

// What a line shows as its path: for demos without the demos folder and without "Object Pascal".
QString ShownProjectPath(const QString &path, const QString &demosFolder, bool demos);
