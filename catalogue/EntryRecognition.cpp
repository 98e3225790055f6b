/*
 * Applies the entry dialog's automatic recognition rules: which project files are read, and how a
 * recognition result changes an entry's framework, IDE name and picture.
 */
#include "catalogue/EntryRecognition.h"

#include "projects/Project.h"
#include "shared/icons/IconResources.h"

#include <QFileInfo>

bool EntryRecognitionReads(const QString &projectFile)
{
    if (projectFile.isEmpty() || !QFileInfo::exists(projectFile))
        return false;
    const QString lower = projectFile.toLower();
    // A substring test rather than a suffix test, so "x.dproj" also passes through ".dpr".
    return lower.contains(QLatin1String(".dpr")) || lower.contains(QLatin1String(".lpr"));
}

ProjectEntryValues WithRecognisedValues(ProjectEntryValues entry, const ProjectRecognition &found)
{
    if (found.kind == ProjectKind::Group)
        return entry;
    const QString &framework = found.project.FrameWork;
    const bool offered =
        framework == QLatin1String("VCL") || framework == QLatin1String("FMX") || framework == QLatin1String("LCL");
    // An unsupported framework clears the entry's framework instead of keeping the old one.
    entry.framework = offered ? framework : QString();
    entry.devVersion = found.DVersion;
    if (!found.icon.isEmpty())
        entry.picture = ImageFromIconFile(found.icon.iconFile);
    return entry;
}
