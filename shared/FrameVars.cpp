/*
 * Chooses where frame data lives and owns the one picture cache. FrameDataFolder prefers the
 * program folder when a probe file can be written there, and otherwise uses a per-user cache
 * folder. MakePictureCacheDB creates the TPicDBObj on its first call; PictureCacheDB returns null
 * until then or after ForgetPictureCacheDB. ScreenScale and Scaled scale sizes by the primary
 * screen's logical dpi over 96.
 */
#include "shared/FrameVars.h"

#include "platform/Platform.h"
#include "shared/PathTools.h"
#include "shared/PictureStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <memory>

namespace
{

std::unique_ptr<TPicDBObj> &store()
{
    // The function-local static is destroyed at program exit, which releases the cache.
    static std::unique_ptr<TPicDBObj> instance;
    return instance;
}

} // namespace

bool FolderIsWritable(const QString &folder)
{
    const QString probe = AddBackslash(folder) + QStringLiteral("IniTest.ini");
    QFile file(probe);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Writable means the bytes were written and flushed and the probe file could then be removed.
    const bool written = file.write("[Optionen]\r\nWriting=Test\r\n") > 0 && file.flush();
    file.close();
    return QFile::remove(probe) && written;
}

QString FrameDataFolder()
{
    const QString program = GetProgramFolder();
    if (!program.isEmpty() && FolderIsWritable(program))
        return program;
    const QString perUser = Platform::current().folders().cache() + QStringLiteral("/orvane/QuarnPlugIn");
    QDir().mkpath(perUser);
    return AddBackslash(perUser);
}

double ScreenScale()
{
    // Without a QGuiApplication (a console program or tests) there is no screen, so the scale is
    // 1.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // At 144 logical dpi the scale is 1.5, so Scaled(10) gives 15.
    return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

int Scaled(double value)
{
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2.
    return int(std::nearbyint(value * ScreenScale()));
}

TPicDBObj *PictureCacheDB()
{
    return store().get();
}

TPicDBObj &MakePictureCacheDB()
{
    if (!store())
        store() = std::make_unique<TPicDBObj>(AddBackslash(FrameDataFolder()) + QStringLiteral("PictureCache"), 128);
    return *store();
}

void ForgetPictureCacheDB()
{
    store().reset();
}
