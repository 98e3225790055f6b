#include "projects/VersionTables.h"

#include <initializer_list>

namespace {

struct VersionRow {
    std::initializer_list<const char *> patterns;
    const char *ide;
};

// Tested in order by substring; every matching row overwrites the result, so the last one wins.
// The short patterns "16", "17" and "18" match every version that begins with them; the rows
// after "18" refine it.
const VersionRow ideRows[] = {
    {{"12.0"}, "Delphi 2010"},
    {{"12.3"}, "Delphi XE"},
    {{"13.4"}, "Delphi XE2"},
    {{"14.4"}, "Delphi XE3"},
    {{"14.6"}, "Delphi XE4"},
    {{"15.0"}, "Delphi XE5"},
    {{"15.1"}, "Delphi XE5"},
    {{"15.2"}, "Delphi XE5"},
    {{"15.3"}, "Delphi XE5"},
    {{"15.4"}, "Delphi XE6"},
    {{"16"}, "Delphi XE7"},
    {{"17"}, "Delphi XE8"},
    {{"18"}, "Delphi 10 Seattle"},
    {{"18.1"}, "Delphi 10.1 Berlin"},
    {{"18.2"}, "Delphi 10.2 Tokyo"},
    {{"18.3"}, "Delphi 10.2 Tokyo"},
    {{"18.4"}, "Delphi 10.2 Tokyo"},
    {{"18.5"}, "Delphi 10.3 Rio"},
    {{"18.6"}, "Delphi 10.3 Rio"},
    {{"18.7"}, "Delphi 10.3 Rio"},
    {{"18.8"}, "Delphi 10.3 Rio"},
    {{"19.0", "19.1", "19.2"}, "Delphi 10.4 Sydney"},
    {{"19.3", "19.4", "19.5"}, "Delphi 11 Alexandria"},
    {{"20.1"}, "Delphi 12 Athens"},
};

struct UpdateRow {
    const char *version;
    const char *text;
};

const UpdateRow updateRows[] = {
    {"20.1", " ( First Release )"}, {"19.5", " ( Update 2 or 3 )"}, {"19.4", " ( Update 1 )"},
    {"19.3", " ( First Release )"}, {"19.2", " ( Update 2 )"},      {"19.1", " ( Update 1 )"},
    {"19.0", " ( First Release )"}, {"18.8", " ( Update 3 )"},      {"18.7", " ( Update 2 )"},
    {"18.6", " ( Update 1 )"},      {"18.5", " ( First Release )"}, {"18.4", " ( Update 2 )"},
    {"18.3", " ( Update 1 )"},      {"18.2", " ( First Release )"},
};

} // namespace

QString ProjVersionToIDE(const QString &version)
{
    QString result;
    for (const VersionRow &row : ideRows) {
        for (const char *pattern : row.patterns) {
            if (version.contains(QLatin1String(pattern))) {
                result = QLatin1String(row.ide);
                break;
            }
        }
    }
    return result;
}

QString ProjVersionToUpdateInfo(const QString &version)
{
    for (const UpdateRow &row : updateRows)
        if (version == QLatin1String(row.version))
            return QLatin1String(row.text);
    return {};
}
