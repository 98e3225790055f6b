#include "projects/VersionTables.h"

#include <gtest/gtest.h>

TEST(VersionTables, IdeNameAndUpdateText)
{
    const struct {
        const char *version, *ide, *update;
    } cases[] = {
        {"12.0", "Delphi 2010", ""},
        {"12.3", "Delphi XE", ""},
        {"13.4", "Delphi XE2", ""},
        {"14.6", "Delphi XE4", ""},
        {"15.4", "Delphi XE6", ""},
        {"16.1", "Delphi XE7", ""},
        {"17.2", "Delphi XE8", ""},
        {"18.0", "Delphi 10 Seattle", ""},
        {"18.1", "Delphi 10.1 Berlin", ""},      // rows "18" and "18.1" match; the later wins
        {"18.2", "Delphi 10.2 Tokyo", " ( First Release )"},
        {"18.4", "Delphi 10.2 Tokyo", " ( Update 2 )"},
        {"18.8", "Delphi 10.3 Rio", " ( Update 3 )"},
        {"19.0", "Delphi 10.4 Sydney", " ( First Release )"},
        {"19.2", "Delphi 10.4 Sydney", " ( Update 2 )"},
        {"19.5", "Delphi 11 Alexandria", " ( Update 2 or 3 )"},
        {"20.1", "Delphi 12 Athens", " ( First Release )"},
        {"20.2", "", ""},
        {"11.1", "", ""},
        {"", "", ""},
        {" 19.5", "Delphi 11 Alexandria", ""},  // substring test for the name, equality for the update
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ProjVersionToIDE(QLatin1String(c.version)), QLatin1String(c.ide)) << c.version;
        EXPECT_EQ(ProjVersionToUpdateInfo(QLatin1String(c.version)), QLatin1String(c.update)) << c.version;
    }
}
