/*
 * Checks window search and message posting against the fake window system. SetUp fills it with
 * five windows, and the list order stands for Z order, so the first match in the list is the
 * answer. PostTextMessage is checked through the fake's record of posted messages, which keeps the
 * window, message, wParam and text of each one.
 */
#include "shared/WindowTools.h"

#include "platform/fakes/FakePlatform.h"

#include "tests/Printing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace
{

class WindowTools : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FakePlatform fake{dir.path()};

    void SetUp() override
    {
        // The 78 filler characters push "Beyond the limit" past the part of the title that
        // FindVisibleWindow searches.
        const QString longTitle = QString(78, QLatin1Char('x')) + QStringLiteral("Beyond the limit");
        fake.windows().windows = {
            {.handle = 1,
             .title = QStringLiteral("Hidden QuarnPlugIn Slave"),
             .className = QStringLiteral("TMainform"),
             .visible = false},
            {.handle = 2, .title = QString(), .className = QStringLiteral("TMainform"), .visible = true},
            {.handle = 3, .title = longTitle, .className = QStringLiteral("TAppBuilder"), .visible = true},
            {.handle = 4,
             .title = QStringLiteral("QuarnPlugIn Slave - Delphi 12"),
             .className = QStringLiteral("TMAINFORM"),
             .visible = true},
            {.handle = 5,
             .title = QStringLiteral("Delphi 12 - Project1"),
             .className = QStringLiteral("TAppBuilder"),
             .visible = true},
        };
    }
};

} // namespace

TEST_F(WindowTools, FindVisibleWindowMatchesClassAndTitlePartIgnoringCase)
{
    // Class and title part are both compared without regard to case, so handle 4's class TMAINFORM
    // matches. The hidden handle 1 is skipped, although its title matches.
    EXPECT_EQ(FindVisibleWindow(QStringLiteral("TMainform"), QStringLiteral("quarnplugin slave")), 4u);
    EXPECT_EQ(FindVisibleWindow(QString(), QStringLiteral("DELPHI 12")), 4u); // any class, first in Z order
    EXPECT_EQ(FindVisibleWindow(QStringLiteral("tappbuilder"), QStringLiteral("delphi 12")), 5u);
    EXPECT_EQ(FindVisibleWindow(QStringLiteral("TAppBuilder"), QStringLiteral("Beyond")), 0u); // past 78 characters
    // An empty title part finds nothing, even with a matching class.
    EXPECT_EQ(FindVisibleWindow(QStringLiteral("TMainform"), QString()), 0u);
    EXPECT_EQ(FindVisibleWindow(QStringLiteral("TOther"), QStringLiteral("Delphi")), 0u);
}

TEST_F(WindowTools, FindWindowByTitleAlsoFindsHiddenWindows)
{
    // Unlike FindVisibleWindow, this finds the hidden handle 1; an empty class and title find
    // nothing.
    EXPECT_EQ(FindWindowByTitle(QStringLiteral("TMainform"), QStringLiteral("QuarnPlugIn Slave")), 1u);
    EXPECT_EQ(FindWindowByTitle(QString(), QString()), 0u);
}

TEST_F(WindowTools, PostTextMessagePassesTheText)
{
    EXPECT_TRUE(PostTextMessage(4, 7024, 9999, QStringLiteral("/work/Project1.dproj")));
    ASSERT_EQ(fake.windows().posted.size(), 1);
    const FakeWindowSystem::PostedText sent = fake.windows().posted.first();
    EXPECT_EQ(sent.window, 4u);
    EXPECT_EQ(sent.message, 7024u);
    EXPECT_EQ(sent.wParam, 9999u);
    EXPECT_EQ(sent.text, QStringLiteral("/work/Project1.dproj"));
}

TEST_F(WindowTools, PostTextMessageBroadcastsAndLeavesLongTextsOut)
{
    // Window 0 returns false, yet the message is still posted, as a broadcast with no text.
    EXPECT_FALSE(PostTextMessage(0, 7024, 9999, QString()));
    EXPECT_TRUE(PostTextMessage(5, 0x11B70, 0x10001, QString(256, QLatin1Char('a'))));
    EXPECT_TRUE(PostTextMessage(5, 7024, 9999, QString(255, QLatin1Char('a'))));
    ASSERT_EQ(fake.windows().posted.size(), 3);
    EXPECT_EQ(fake.windows().posted.at(0).window, 0u);
    EXPECT_EQ(fake.windows().posted.at(0).text, QString());
    // Message and wParam are 16-bit numbers; a text too long for an atom travels as none.
    EXPECT_EQ(fake.windows().posted.at(1).message, 0x1B70u);
    EXPECT_EQ(fake.windows().posted.at(1).wParam, 1u);
    EXPECT_EQ(fake.windows().posted.at(1).text, QString());
    // A text of 255 characters still travels, so 256 is the first length left out.
    EXPECT_EQ(fake.windows().posted.at(2).text, QString(255, QLatin1Char('a')));
}
