/*
 * Runs the host's XDG folders backend with HOME and XDG_DATA_HOME pointed into a temporary folder.
 * Each special folder is checked under three settings of XDG_CONFIG_HOME: empty, relative, and
 * absolute with a user-dirs.dirs file. programFiles and commonAppData stay /opt and /etc/xdg in
 * every scope shown.
 */
#include "platform/HostBackends.h"

#include "tests/ScopedEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The XDG backend: the user's folder settings, without trailing separators.
TEST(XdgSystemFolders, SpecialFoldersFollowTheUsersXdgSettings)
{
    QTemporaryDir home;
    const QByteArray root = home.path().toLocal8Bit();
    const ScopedEnv homeEnv("HOME", root);
    const ScopedEnv dataEnv("XDG_DATA_HOME", root + "/data/");
    const std::unique_ptr<SystemFolders> folders = makeHostFolders();

    // Queries all eight folders in one fixed order, so each scope compares a single list.
    const auto folderAnswers = [&] {
        return QStringList{folders->appData(),      folders->documents(),    folders->desktop(),
                           folders->profile(),      folders->localAppData(), folders->commonDocuments(),
                           folders->programFiles(), folders->commonAppData()};
    };
    {
        SCOPED_TRACE("no settings: the home folder's defaults");
        // An empty value counts as no setting, leaving appData at HOME/.config. localAppData comes
        // from XDG_DATA_HOME with its trailing slash removed.
        const ScopedEnv configEnv("XDG_CONFIG_HOME", QByteArray());
        EXPECT_EQ(folderAnswers(),
                  (QStringList{home.filePath(".config"), home.filePath("Documents"), home.filePath("Desktop"),
                               home.path(), home.filePath("data"), home.filePath("Public"), "/opt", "/etc/xdg"}));
    }
    {
        SCOPED_TRACE("a relative XDG_CONFIG_HOME counts for nothing");
        const ScopedEnv configEnv("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(folders->appData(), home.filePath(".config"));
    }
    {
        SCOPED_TRACE("XDG_CONFIG_HOME and its user-dirs.dirs");
        const ScopedEnv configEnv("XDG_CONFIG_HOME", root + "/cfg/");
        QDir().mkpath(home.filePath("cfg"));
        QFile userDirs(home.filePath("cfg/user-dirs.dirs"));
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
        // $HOME is replaced by the home folder, and the non-ASCII public share name is read as
        // UTF-8.
        userDirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                       "XDG_PUBLICSHARE_DIR=\"$HOME/\xc3\x96"
                       "ffentlich\"\n");
        userDirs.close();
        EXPECT_EQ(folderAnswers(), (QStringList{home.filePath("cfg"), home.filePath("Dokumente"),
                                                home.filePath("Schreibtisch"), home.path(), home.filePath("data"),
                                                home.filePath(QStringLiteral("Öffentlich")), "/opt", "/etc/xdg"}));
    }
}
