/*
 * Checks decodeText and splitLines. decodeText picks UTF-8 or UTF-16 by byte order mark, otherwise
 * UTF-8 when the bytes are valid and Windows-1252 when not. splitLines breaks on CR LF, LF or a
 * lone CR.
 */
#include "platform/TextDecoding.h"

#include <gtest/gtest.h>

TEST(TextDecoding, ByteOrderMarkDecides)
{
    // 0x81 and 0x8D have no Windows-1252 character and come through as the same code points. An
    // odd byte after a UTF-16 mark is dropped.
    const struct {
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {QByteArray("\xEF\xBB\xBF" "K\xC3\xA4se"), QString::fromUtf8("Käse")},
        {QByteArray("\xFF\xFE" "K\0\xE4\0s\0e\0", 10), QString::fromUtf8("Käse")},
        {QByteArray("\xFE\xFF" "\0K\0\xE4\0s\0e", 10), QString::fromUtf8("Käse")},
        {QByteArray("K\xC3\xA4se"), QString::fromUtf8("Käse")},           // valid UTF-8
        {QByteArray("K\xE4se \x80 \x93x\x94"), QString::fromUtf8("Käse € “x”")}, // Windows-1252
        {QByteArray("\xFF\xFE" "A\0B", 5), QStringLiteral("A")},           // odd UTF-16 tail dropped
        {QByteArray("\x81\x8D"), QString(QChar(0x81)) + QChar(0x8D)},      // unassigned codes
    };
    for (const auto &c : cases)
        EXPECT_EQ(decodeText(c.bytes), c.expected) << c.bytes.toHex().constData();
}

TEST(TextDecoding, SplitLinesAcceptsEveryLineEnd)
{
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    // A final line break ends the last line without adding an empty one, while an empty line in
    // between is kept.
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(splitLines(QStringLiteral("no break")), (QStringList{"no break"}));
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}
