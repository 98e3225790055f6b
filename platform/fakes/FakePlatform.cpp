/*
 * Builds a Platform from fakes and makes it current. For each fake, the constructor keeps a raw
 * pointer before handing ownership to the Platform member, so the typed accessors stay valid while
 * the FakePlatform lives.
 */
#include "platform/fakes/FakePlatform.h"

FakePlatform::FakePlatform(const QString &rootFolder)
{
    auto reg = std::make_unique<FakeRegistry>();
    // The pointer must be taken before the move, because the unique_ptr is empty afterwards and
    // the Platform owns the object from here on.
    fakeRegistry = reg.get();
    platform.setRegistry(std::move(reg));
    auto sh = std::make_unique<FakeShell>();
    fakeShell = sh.get();
    platform.setShell(std::move(sh));
    auto dlg = std::make_unique<FakeDialogs>();
    fakeDialogs = dlg.get();
    platform.setDialogs(std::move(dlg));
    auto clip = std::make_unique<FakeClipboard>();
    fakeClipboard = clip.get();
    platform.setClipboard(std::move(clip));
    auto win = std::make_unique<FakeWindowSystem>();
    fakeWindows = win.get();
    platform.setWindowSystem(std::move(win));
    auto dirs = std::make_unique<TempSystemFolders>(rootFolder);
    fakeFolders = dirs.get();
    platform.setFolders(std::move(dirs));
    auto programs = std::make_unique<FakePrograms>();
    fakePrograms = programs.get();
    platform.setPrograms(std::move(programs));
    Platform::setCurrent(&platform);
}

FakePlatform::~FakePlatform()
{
    // Clears the current platform so nothing reaches the fakes after the Platform member that owns
    // them is destroyed.
    Platform::setCurrent(nullptr);
}
