#pragma once

#include "catalogue/NodeBranch.h"

#include <QString>

// The heading a project group file (.groupproj) becomes below the receiving node: the group file's
// name (no folder) as text, kind 1, and a record whose only field is the group file's path.
NodeValues GroupHeadingNode(const QString &groupFile);

// The NodePath of a node named `text` below the node whose path is `parentPath` (empty: the top
// level), before that node exists.
QString ChildNodePath(const QString &parentPath, const QString &text);
