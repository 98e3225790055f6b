#include "search/ProjectUnits.h"

#include "platform/FolderListing.h"
#include "projects/DelphiProjectReader.h"
#include "projects/LazarusProjectReader.h"
#include "projects/Project.h"
#include "projects/ProjectTagScans.h"
#include "projects/ProjectText.h"
#include "projects/ProjectTextFile.h"
#include "search/FindPaths.h"
#include "shared/PathTools.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace
{

bool fileExists(const QString &path)
{
    return QFileInfo(path).isFile();
}

// Whether a form file named beside a unit exists. Most form files that are looked for do not
// exist (a unit has a .dfm or an .fmx, often neither): the folder is listed once, not once a name.
class FormFiles
{
public:
    explicit FormFiles(QString projectFolder) : folder(std::move(projectFolder)) {}

    bool exists(const QString &name)
    {
        // Names that climb or are absolute take the general way.
        if (name.contains(QLatin1String("..")) || name.contains(QLatin1Char(':')) ||
            name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
            return fileExists(ResolveFindPath(folder, name));
        const QFileInfo info(AddBackslash(folder) + fromWindowsPath(name));
        const QString where = info.path();
        auto listed = listings.find(where);
        if (listed == listings.end()) {
            if (!QFileInfo(where).isDir())
                return fileExists(ResolveFindPath(folder, name)); // the folder differs in case too
            // Names only: a folder of that name beside the unit is passed over when it is read.
            QSet<QString> names;
            for (const QString &entry : folderEntryNames(where))
                names.insert(entry.toLower());
            listed = listings.insert(where, names);
        }
        return listed->contains(info.fileName().toLower());
    }

private:
    QString folder;
    QHash<QString, QSet<QString>> listings;
};

} // namespace

QStringList GetDelphiProjectUnits(const QString &fn)
{
    QStringList units;
    QString source = fn;
    if (ExtractFileExt(fn).toLower() == QLatin1String(".dproj")) {
        if (!fileExists(fn))
            return units;
        const ProjectText dproj = ProjectText::load(fn);
        source =
            AddBackslash(ExtractFilePath(fn)) + fromWindowsPath(GetTagValue(dproj, QStringLiteral("<MainSource>")));
    }
    const QString sourceFile = localPathFromProjectFile(source);
    if (!fileExists(sourceFile))
        return units;
    const QString folder = ExtractFilePath(sourceFile);
    FormFiles forms(folder);

    for (const UsesLine &line : UsesClauseLines(ProjectText::load(sourceFile))) {
        if (!line.quoted)
            continue;
        units << line.unit;
        for (const char *extension : {".dfm", ".fmx"}) {
            const QString form = ChangeFileExt(line.unit, QLatin1String(extension), PathStyle::Windows);
            if (forms.exists(form))
                units << form;
        }
    }
    return units;
}

QStringList GetLazProjectUnits(const QString &fn)
{
    QStringList units;
    const QString lpi = ChangeFileExt(fn, QStringLiteral(".lpi"));
    const QString folder = ExtractFilePath(fn);
    if (fileExists(lpi)) {
        // The .lpi's own scan gives each kept unit, followed by its form when the entry marks one;
        // names climbing out of the folder carry a sort prefix that is not wanted here.
        TProject counts;
        QStringList listed;
        ReadLpiUnits(LoadProjectLines(lpi), counts, listed);
        static const QString sortPrefix = QStringLiteral("XXXXX");
        for (qsizetype i = 0; i < listed.size(); ++i) {
            const QString &unit = listed.at(i);
            units << (unit.startsWith(sortPrefix) ? unit.mid(sortPrefix.size()) : unit);
            // Units holding ".lfm" are never kept, so an entry holding it is a unit's form.
            if (i + 1 < listed.size() && listed.at(i + 1).toLower().contains(QLatin1String(".lfm"))) {
                units << listed.at(++i);
                continue;
            }
            const QString form = ChangeFileExt(units.last(), QStringLiteral(".lfm"), PathStyle::Windows);
            if (fileExists(ResolveFindPath(folder, form)))
                units << form;
        }
    }
    units.insert(qMin<qsizetype>(1, units.size()), ChangeFileExt(fn, QStringLiteral(".lpr")));
    return units;
}
