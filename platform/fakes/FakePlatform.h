#pragma once

#include "platform/Platform.h"
#include "platform/fakes/FakeClipboard.h"
#include "platform/fakes/FakeDialogs.h"
#include "platform/fakes/FakePrograms.h"
#include "platform/fakes/FakeRegistry.h"
#include "platform/fakes/FakeShell.h"
#include "platform/fakes/FakeWindowSystem.h"
#include "platform/fakes/TempSystemFolders.h"

// A Platform whose every service is a fake, made current for its lifetime. Typed accessors let a
// test script answers and read what was recorded.
class FakePlatform
{
public:
    explicit FakePlatform(const QString &rootFolder);
    ~FakePlatform();
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    FakeRegistry &registry() { return *fakeRegistry; }
    FakeShell &shell() { return *fakeShell; }
    FakeDialogs &dialogs() { return *fakeDialogs; }
    FakeClipboard &clipboard() { return *fakeClipboard; }
    FakeWindowSystem &windows() { return *fakeWindows; }
    TempSystemFolders &folders() { return *fakeFolders; }
    FakePrograms &programs() { return *fakePrograms; }

private:
    Platform platform;
    FakeRegistry *fakeRegistry;
    FakeShell *fakeShell;
    FakeDialogs *fakeDialogs;
    FakeClipboard *fakeClipboard;
    FakeWindowSystem *fakeWindows;
    TempSystemFolders *fakeFolders;
    FakePrograms *fakePrograms;
};
