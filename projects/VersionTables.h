#pragma once

#include <QString>

// The IDE name for a project file's <ProjectVersion> text; empty when no version is known.
QString ProjVersionToIDE(const QString &version);

// The update text shown beside the IDE name (each begins with a blank); empty when unknown.
QString ProjVersionToUpdateInfo(const QString &version);
