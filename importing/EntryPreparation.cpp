/*
 * Fills a new entry's values for a project file without showing a dialog. It sets defaults first:
 * the name from the file, the first offered framework, and the last Delphi IDE name. When
 * EntryRecognitionReads allows it, RecognizeProject's findings then replace the picture, framework
 * and IDE. The IDE is kept as an index into a working copy of one name list, so switching lists or
 * appending a Lazarus name leaves the caller's lists untouched; the index becomes a name only at
 * the end.
 */
#include "importing/EntryPreparation.h"

#include "catalogue/EntryRecognition.h"
#include "ide/IdeVersions.h"
#include "projects/ProjectRecognition.h"
#include "shared/PathTools.h"
#include "shared/icons/IconResources.h"

namespace
{

const QStringList OfferedFrameworks{QStringLiteral("VCL"), QStringLiteral("FMX"), QStringLiteral("LCL")};

// Linear search in which the first match wins among duplicates; -1 when nothing matches or the
// list is empty.
int indexIgnoringCase(const QStringList &items, const QString &text)
{
    for (int i = 0; i < items.size(); ++i)
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

IdeNameLists IdeNameLists::known()
{
    return {delphiVersionNameList(), lazarusVersionNameList()};
}

QString ProjectNameOf(const QString &file)
{
    const QString name = ExtractFileName(file);
    // Cuts the extension off by length: "Demo.dpr" has 8 characters, less the 4 of ".dpr", which
    // leaves "Demo".
    return name.left(name.size() - ExtractFileExt(name).size());
}

ProjectEntryValues PreparedEntry(const QString &file, const IdeNameLists &ides)
{
    ProjectEntryValues entry;
    entry.projectFile = file;
    entry.name = ProjectNameOf(file);
    entry.framework = OfferedFrameworks.first();
    QStringList ideItems = ides.delphi;
    // The default is the last Delphi name; with an empty Delphi list this is -1, and devVersion
    // ends up empty.
    int ide = int(ideItems.size()) - 1;

    if (EntryRecognitionReads(file)) {
        // A fresh dialog has found no IDE before.
        const ProjectRecognition found = RecognizeProject(file, QString());
        if (found.kind != ProjectKind::Group) {
            if (!found.icon.iconFile.isEmpty())
                entry.picture = ImageFromIconFile(found.icon.iconFile);
            const QString &framework = found.project.FrameWork;
            if (!framework.isEmpty()) {
                // The comparison is case-sensitive. Any other framework leaves the entry's
                // framework empty and keeps the current IDE list, as FMX also does.
                entry.framework = OfferedFrameworks.contains(framework) ? framework : QString();
                if (entry.framework == QLatin1String("VCL"))
                    ideItems = ides.delphi;
                else if (entry.framework == QLatin1String("LCL"))
                    ideItems = ides.lazarus;
                // The lookup is in whichever list is now current; a name that is missing there
                // gives -1 and drops the default choice.
                ide = indexIgnoringCase(ideItems, found.DVersion);
            }
            // Also reached when no framework was found; ide is then still the default, which is
            // below 0 only for an empty Delphi list.
            if (found.kind == ProjectKind::Lazarus && ide < 0) {
                ideItems << found.DVersion;
                ide = int(ideItems.size()) - 1;
            }
        }
    }
    entry.devVersion = ide >= 0 ? ideItems[ide] : QString();
    return entry;
}
