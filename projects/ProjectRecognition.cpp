/*
 * Picks the project reader by the lower-cased file extension and returns that reader's
 * ProjectRecognition. Group projects are read here: the result keeps the caller's IDE name and
 * lists the program sources the group names.
 */
#include "projects/ProjectRecognition.h"

#include "projects/DelphiProjectReader.h"
#include "projects/GroupProject.h"
#include "projects/LazarusProjectReader.h"
#include "shared/PathTools.h"

namespace
{

ProjectRecognition readGroup(const QString &groupFile, const QString &callerVersion)
{
    ProjectRecognition found;
    found.kind = ProjectKind::Group;
    found.DVersion = callerVersion;
    const QString members = ReadGroupProj(groupFile);
    if (!members.isEmpty())
        found.files = members.split(QStringLiteral("\r\n"));
    return found;
}

} // namespace

ProjectRecognition RecognizeProject(const QString &projectFile, const QString &callerVersion)
{
    const QString extension = ExtractFileExt(projectFile).toLower();
    if (extension == QLatin1String(".groupproj"))
        return readGroup(projectFile, callerVersion);
    if (extension == QLatin1String(".lpr") || extension == QLatin1String(".lpi"))
        return ExtractLazarusProjectInfos(ChangeFileExt(projectFile, QStringLiteral(".lpr")), callerVersion);
    if (extension == QLatin1String(".bdsproj") || extension == QLatin1String(".dof"))
        return ExtractDelphiProjectInfos(ChangeFileExt(projectFile, QStringLiteral(".dpr")), callerVersion);
    return ExtractDelphiProjectInfos(projectFile, callerVersion);
}
