// The shell icon of a file: a program's own icon, else the desktop's icon for the file.
#include "shared/icons/FileIcons.h"

#include "IconTestSupport.h"
#include "platform/fakes/FakePlatform.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <QTemporaryDir>

using namespace icon_test;

namespace
{

QString Put(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A desktop icon: a green square of one size.
QIcon greenSquare(int pixels)
{
    QPixmap square(pixels, pixels);
    square.fill(Qt::green);
    return QIcon(square);
}

} // namespace

TEST(ShellIconFile, ProgramsShowTheirOwnIconOtherFilesNoneFromTheFakeShell)
{
    QTemporaryDir dir;
    FakePlatform fake(dir.path());
    const QByteArray program = readFixture(QStringLiteral("program32.exe"));
    const QString exe = Put(dir, QStringLiteral("Projekt.exe"), program);

    EXPECT_EQ(ShellIconFile(exe, true), programIcon(program, 32));
    EXPECT_EQ(ShellIconFile(exe, false), programIcon(program, 16));
    EXPECT_EQ(IconFileSize(ShellIconFile(exe, false)), QSize(16, 16));
    // The name does not matter, the content does.
    EXPECT_EQ(ShellIconFile(Put(dir, QStringLiteral("library.dll"), program), true), programIcon(program, 32));

    // The fake shell has no icons: no program icon, no icon at all.
    const QString files[] = {
        Put(dir, QStringLiteral("Unit1.pas"), "unit Unit1;"),
        Put(dir, QStringLiteral("mz.exe"), readFixture(QStringLiteral("broken/mz-only.exe"))),
        Put(dir, QStringLiteral("noicon.exe"), readFixture(QStringLiteral("broken/no-icon-group.exe"))),
        Put(dir, QStringLiteral("empty.exe"), QByteArray()),
        dir.filePath(QStringLiteral("missing.exe")),
        QString(),
    };
    for (const QString &file : files)
        EXPECT_TRUE(ShellIconFile(file, true).isEmpty()) << file.toStdString();
}

TEST(ShellIconFile, OtherFilesShowTheDesktopIconAtThePlatformSize)
{
    QTemporaryDir dir;
    const QByteArray program = readFixture(QStringLiteral("program32.exe"));
    const QString text = Put(dir, QStringLiteral("Unit1.pas"), "unit Unit1;");
    const QString mz = Put(dir, QStringLiteral("mz.exe"), readFixture(QStringLiteral("broken/mz-only.exe")));
    const QString noIcon =
        Put(dir, QStringLiteral("noicon.exe"), readFixture(QStringLiteral("broken/no-icon-group.exe")));
    const QString exe = Put(dir, QStringLiteral("Projekt.exe"), program);

    // The desktop gives 32-pixel and 20-pixel icons: both are drawn at 32 and 16 pixels.
    for (const int pixels : {32, 20}) {
        QTemporaryDir root;
        FakePlatform fake(root.path());
        fake.shell().desktopIcon = greenSquare(pixels);
        QStringList &asked = fake.shell().iconRequests;

        for (const QString &file : {text, mz, noIcon}) {
            for (const bool large : {true, false}) {
                const QByteArray ico = ShellIconFile(file, large);
                const int size = large ? 32 : 16;
                EXPECT_EQ(IconFileSize(ico), QSize(size, size)) << file.toStdString() << " " << pixels;
                EXPECT_EQ(ImageFromIconFile(ico).pixelColor(size / 2, size / 2), QColor(Qt::green));
            }
        }
        EXPECT_EQ(asked, QStringList({text + " large", text + " small", mz + " large", mz + " small",
                                               noIcon + " large", noIcon + " small"}));

        // A program with icons never asks the desktop.
        asked.clear();
        EXPECT_EQ(ShellIconFile(exe, true), programIcon(program, 32));
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_TRUE(ShellIconFile(dir.filePath(QStringLiteral("missing.pas")), true).isEmpty());
    }
}
