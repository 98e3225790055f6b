#pragma once

#include <QString>

class IniFile;

// The IDE name for a project file's <ProjectVersion> text by the built-in table; empty when no row
// names it.
QString ProjVersionToIDE(const QString &version);

// The user's own names for versions the table does not know: section "ProjectVersions" of the
// settings file, key = the <ProjectVersion> text, value = a Delphi IDE name of the known list.
inline constexpr const char *ProjectVersionsSection = "ProjectVersions";
// The IDE name the section gives `version`: its own key first, else the longest key the version
// begins with ("20" names every 20.x). A value that is no known IDE name is passed over. Empty when
// none applies.
QString ProjectVersionFromSettings(const QString &version, const IniFile &settings);

// Who named a version: the built-in table, else the settings file's section "ProjectVersions".
struct ProjectVersionName {
    enum class Source { None, Table, Settings };
    QString ide; // empty when neither names it
    Source source = Source::None;
};
ProjectVersionName NameProjectVersion(const QString &version);

// The update text shown beside the IDE name (each begins with a blank); empty when unknown.
QString ProjVersionToUpdateInfo(const QString &version);
