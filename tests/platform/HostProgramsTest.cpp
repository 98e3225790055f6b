/*
 * Tests the Linux HostPrograms backend from makeHostPrograms. The backend reads the search folders
 * from PATH, runs a program with --version and takes its output, and finds the Wine prefix that
 * belongs to a registry. Environment variables are set through ScopedEnv, and throwaway scripts
 * play the programs.
 */
#include "platform/HostBackends.h"
#include "platform/fakes/FakeRegistry.h"
#include "platform/registryfiles/RegistryFiles.h"

#include "tests/ScopedEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// Writes a shell script with its shebang and adds the owner's execute bit. It returns the path so
// it can be used inside a case table. Errors are not checked.
QString makeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(LinuxPrograms, SearchPathKeepsTheAbsoluteFoldersOfPath)
{
    const std::unique_ptr<HostPrograms> programs = makeHostPrograms();
    const struct {
        QByteArray path;
        QStringList folders;
    } cases[] = {
        {"/usr/local/bin:/usr/bin", {"/usr/local/bin", "/usr/bin"}},
        {"/opt/lazarus::bin:./tools:/bin/", {"/opt/lazarus", "/bin/"}}, // empty and relative entries left out
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.constData());
        // The ScopedEnv object lives for one loop iteration, so each row sees only its own PATH.
        const ScopedEnv path("PATH", c.path);
        EXPECT_EQ(programs->searchPath(), c.folders);
    }
    // The Lazarus install root is the fixed /usr/lib/lazarus, whatever PATH holds.
    EXPECT_EQ(programs->lazarusInstallRoots(), QStringList{"/usr/lib/lazarus"});
}

TEST(LinuxPrograms, VersionAnswerIsWhatTheProgramPrints)
{
    QTemporaryDir dir;
    const std::unique_ptr<HostPrograms> programs = makeHostPrograms();
    const struct {
        const char *what;
        QString program;
        QString answer;
    } cases[] = {
        {"answers on standard output",
         makeScript(dir.filePath("lazarus"), "[ \"$1\" = --version ] && echo 'Lazarus 3.2 r3.2 x86_64-linux-gtk2'\n"),
         "Lazarus 3.2 r3.2 x86_64-linux-gtk2\n"},
        {"standard error is no answer", makeScript(dir.filePath("quiet"), "echo 'Lazarus 3.2' >&2\n"), ""},
        {"missing program", dir.filePath("missing"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Only standard output is taken, with its trailing line break kept. Output on standard
        // error, or a program that is not there, gives an empty text.
        EXPECT_EQ(programs->versionAnswer(c.program), c.answer);
    }
}

TEST(LinuxPrograms, WinePrefixIsTheOneTheRegistryWasReadFrom)
{
    const QString prefix = QStringLiteral(QUARN_FIXTURES "/ides/prefix");
    const std::unique_ptr<HostPrograms> programs = makeHostPrograms();
    // A registry read from a prefix's system.reg gives that prefix, with the path cleaned.
    EXPECT_EQ(programs->winePrefix(RegistryFiles({prefix + "/system.reg"})), QDir::cleanPath(prefix));
    // Other registries fall back to the host's prefix, which the tests' home folder lacks.
    EXPECT_EQ(programs->winePrefix(RegistryFiles({QStringLiteral(QUARN_FIXTURES "/ides/delphi.reg")})), QString());
    EXPECT_EQ(programs->winePrefix(FakeRegistry()), QString());

    QTemporaryDir host;
    // An empty user.reg is enough to make the temporary folder pass for a prefix. With WINEPREFIX
    // pointing at it, a registry with no files falls back to it.
    QFile(host.filePath("user.reg")).open(QIODevice::WriteOnly);
    const ScopedEnv winePrefix("WINEPREFIX", host.path().toLocal8Bit());
    EXPECT_EQ(programs->winePrefix(FakeRegistry()), host.path());
}
