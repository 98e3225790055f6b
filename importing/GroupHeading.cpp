/*
 * Builds a group file's heading node and the backslash-joined path of a child that does not exist
 * yet: "A" and "B.groupproj" give "A\B.groupproj".
 */
#include "importing/GroupHeading.h"

#include "shared/PathTools.h"

NodeValues GroupHeadingNode(const QString &groupFile)
{
    NodeValues heading;
    heading.text = ExtractFileName(groupFile);
    heading.kind = NodeKind::SubHeading;
    heading.record.emplace().ProjFile = groupFile;
    return heading;
}

QString ChildNodePath(const QString &parentPath, const QString &text)
{
    return parentPath.isEmpty() ? text : parentPath + QLatin1Char('\\') + text;
}
