/*
 * Checks ConvertBinaryForm, which turns a binary form stream into text, and IsBinaryForm, which
 * tells such a stream from a text form. Every stream is built with BinaryFormWriter, so each
 * expected text sits next to the bytes that produce it. The tests cover how each value type is
 * written, the splitting of long strings and the nesting and prefixes of objects. They also cover
 * the three accepted file layouts, cuts at every length and malformed streams. In the last two
 * cases the result must say why it stopped and may hold only the start of the text.
 */
#include "search/FormText.h"
#include "BinaryFormWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// A form holding one property with the value `write` makes; the text is that property's value.
QByteArray valueText(const std::function<void(BinaryFormWriter &)> &write)
{
    // Wraps the value in one property of one form, with two ends for the properties and the
    // children. For int8(-5) the whole text is "object Form1: TForm1\r\n  P = -5\r\nend\r\n".
    BinaryFormWriter form;
    form.begin("TForm1", "Form1").property("P");
    write(form);
    form.end().end();
    const FormTextResult result = ConvertBinaryForm(form.stream());
    EXPECT_TRUE(result.complete) << result.problem.toStdString();
    const QByteArray prefix = "object Form1: TForm1\r\n  P = ";
    const QByteArray suffix = "\r\nend\r\n";
    EXPECT_TRUE(result.text.startsWith(prefix) && result.text.endsWith(suffix)) << result.text.toStdString();
    // Strips the known prefix and suffix, leaving "-5" in that example.
    return result.text.mid(prefix.size(), result.text.size() - prefix.size() - suffix.size());
}

struct ValueCase {
    const char *name;
    std::function<void(BinaryFormWriter &)> write;
    const char *text;
};

TEST(FormText, EveryValueTypeIsWrittenAsTheIdeWritesIt)
{
    // 32 bytes give 64 hex digits, exactly one line, so one more byte must start a second line.
    const QByteArray hex64 = QByteArray(32, '\xAB');
    // Floating values are written with 18 decimals; single, currency and date carry the suffixes
    // s, c and d. Currency is stored in ten-thousandths, so 12345 gives 1.2345. Characters outside
    // the plain printable range go as #code outside the quotes.
    const ValueCase cases[] = {
        {"int8", [](BinaryFormWriter &w) { w.int8(-5); }, "-5"},
        {"int16", [](BinaryFormWriter &w) { w.int16(-300); }, "-300"},
        {"int32", [](BinaryFormWriter &w) { w.int32(70000); }, "70000"},
        {"int64", [](BinaryFormWriter &w) { w.int64(-5000000000LL); }, "-5000000000"},
        {"extended", [](BinaryFormWriter &w) { w.extended(1.5); }, "1.500000000000000000"},
        {"extended negative", [](BinaryFormWriter &w) { w.extended(-8.25); }, "-8.250000000000000000"},
        {"extended zero", [](BinaryFormWriter &w) { w.extended(0.0); }, "0.000000000000000000"},
        {"extended tenth", [](BinaryFormWriter &w) { w.extended(0.1); }, "0.100000000000000000"},
        {"extended large", [](BinaryFormWriter &w) { w.extended(12345.678); }, "12345.678000000000000000"},
        {"double", [](BinaryFormWriter &w) { w.doubleValue(2.0); }, "2.000000000000000000"},
        {"single", [](BinaryFormWriter &w) { w.single(0.5f); }, "0.5s"},
        {"currency", [](BinaryFormWriter &w) { w.currency(12345); }, "1.2345c"},
        {"currency whole", [](BinaryFormWriter &w) { w.currency(-20000); }, "-2c"},
        {"date", [](BinaryFormWriter &w) { w.date(45000.25); }, "45000.25d"},
        {"string", [](BinaryFormWriter &w) { w.string("Form1"); }, "'Form1'"},
        {"empty string", [](BinaryFormWriter &w) { w.string(""); }, "''"},
        {"quote doubled", [](BinaryFormWriter &w) { w.string("it's"); }, "'it''s'"},
        {"ansi umlaut",
         [](BinaryFormWriter &w) {
             // The literal is split so that "e" is not read as part of the \xDF escape.
             w.string("Gr\xF6\xDF"
                      "e");
         },
         "'Gr'#246#223'e'"},
        {"control characters", [](BinaryFormWriter &w) { w.longString("a\tb"); }, "'a'#9'b'"},
        {"line break ends a line", [](BinaryFormWriter &w) { w.longString("a\r\nb"); }, "'a'#13#10 +\r\n    'b'"},
        {"utf-8 string", [](BinaryFormWriter &w) { w.utf8String(QStringLiteral("Übung")); }, "#220'bung'"},
        {"wide string", [](BinaryFormWriter &w) { w.wideString(QStringLiteral("Ж1")); }, "#1046'1'"},
        {"identifier", [](BinaryFormWriter &w) { w.ident("clBtnFace"); }, "clBtnFace"},
        {"false", [](BinaryFormWriter &w) { w.boolean(false); }, "False"},
        {"true", [](BinaryFormWriter &w) { w.boolean(true); }, "True"},
        {"nil", [](BinaryFormWriter &w) { w.nil(); }, "nil"},
        {"set",
         [](BinaryFormWriter &w) {
             w.set({"akLeft", "akTop"});
         },
         "[akLeft, akTop]"},
        {"empty set", [](BinaryFormWriter &w) { w.set({}); }, "[]"},
        {"list", [](BinaryFormWriter &w) { w.list().string("a").string("b").end(); }, "(\r\n    'a'\r\n    'b')"},
        {"empty list", [](BinaryFormWriter &w) { w.list().end(); }, "()"},
        {"binary", [](BinaryFormWriter &w) { w.binary(QByteArray("\x01\xFF", 2)); }, "{\r\n    01FF}"},
        {"binary of two lines", [hex64](BinaryFormWriter &w) { w.binary(hex64 + "\x02"); },
         "{\r\n    ABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABABAB\r\n    02}"},
        {"collection",
         [](BinaryFormWriter &w) {
             // Each item ends its own properties, and the last end closes the collection.
             w.collection()
                 .item()
                 .property("Width")
                 .int16(64)
                 .end()
                 .item(3)
                 .property("Visible")
                 .boolean(false)
                 .end()
                 .end();
         },
         "<\r\n    item\r\n      Width = 64\r\n    end\r\n    item [3]\r\n      Visible = False\r\n    end>"},
        {"empty collection", [](BinaryFormWriter &w) { w.collection().end(); }, "<>"},
    };
    for (const ValueCase &c : cases)
        EXPECT_EQ(valueText(c.write).toStdString(), c.text) << c.name;
}

TEST(FormText, LongStringsAreSplitIntoJoinedLines)
{
    // 100 characters give one line of 64 and one of 36; the first line starts after a line break,
    // and the lines are joined with " +".
    const QByteArray text(100, 'x');
    const QByteArray expected = "\r\n    '" + QByteArray(64, 'x') + "' +\r\n    '" + QByteArray(36, 'x') + "'";
    EXPECT_EQ(valueText([&](BinaryFormWriter &w) { w.longString(text); }).toStdString(), expected.toStdString());
}

BinaryFormWriter nestedForm()
{
    BinaryFormWriter form;
    form.begin("TForm1", "Form1").property("Caption").string("Main").end();
    form.begin("TPanel", "Panel1").property("Align").ident("alTop").end();
    // Flag 2 puts the position in brackets after the class; the two ends close Button1's
    // properties and its children.
    form.begin("TButton", "Button1", 2, 3).end().end(); // child position 3, no properties, no children
    form.end();                                         // Panel1's children
    // Flag 4 prints the object as inline.
    form.begin("TFrame1", "Frame11", 4).end().end();    // inline
    form.end();                                         // Form1's children
    return form;
}

const char *const NestedText = "object Form1: TForm1\r\n"
                               "  Caption = 'Main'\r\n"
                               "  object Panel1: TPanel\r\n"
                               "    Align = alTop\r\n"
                               "    object Button1: TButton [3]\r\n"
                               "    end\r\n"
                               "  end\r\n"
                               "  inline Frame11: TFrame1\r\n"
                               "  end\r\n"
                               "end\r\n";

TEST(FormText, ObjectsNestWithTwoBlanksALevel)
{
    const FormTextResult result = ConvertBinaryForm(nestedForm().stream());
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.text.toStdString(), NestedText);

    BinaryFormWriter inherited;
    // Flag 1 prints the object as inherited.
    inherited.begin("TForm2", "Form2", 1).end().end();
    EXPECT_EQ(ConvertBinaryForm(inherited.stream()).text.toStdString(), "inherited Form2: TForm2\r\nend\r\n");
}

TEST(FormText, ResourceHeadersAreSkipped)
{
    const BinaryFormWriter form = nestedForm();
    // A 32-bit resource file: the empty first entry, then the form's entry.
    QByteArray res32(32, '\0');
    res32[4] = 0x20;
    // The entry carries the stream's length in its first four bytes, little-endian, and the stream
    // follows the entry directly.
    QByteArray entry(32, '\0');
    qToLittleEndian(quint32(form.stream().size()), entry.data());
    qToLittleEndian(quint32(32), entry.data() + 4);
    res32 += entry + form.stream();

    // A bare stream, a 16-bit resource file and a 32-bit resource file must all give the same
    // text.
    const QByteArray files[] = {form.stream(), form.resource("FORM1"), res32};
    for (const QByteArray &file : files) {
        EXPECT_TRUE(IsBinaryForm(file));
        const FormTextResult result = ConvertBinaryForm(file);
        EXPECT_TRUE(result.complete) << result.problem.toStdString();
        EXPECT_EQ(result.text.toStdString(), NestedText);
    }
    // Text that begins with "object" is not taken for a binary form.
    EXPECT_FALSE(IsBinaryForm("object Form1: TForm1\r\nend\r\n"));
}

TEST(FormText, AFormCutAnywhereGivesTheTextSoFar)
{
    const QByteArray whole = nestedForm().resource("FORM1");
    // Every proper prefix, from the empty file up to one byte short of the whole.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        // The copy ends the buffer where the file ends, so a read past it would be caught by tools.
        const QByteArray cut = whole.left(size);
        const FormTextResult result = ConvertBinaryForm(cut);
        EXPECT_FALSE(result.complete) << size;
        EXPECT_FALSE(result.problem.isEmpty()) << size;
        // Whatever text comes out must be a start of the full text, so a cut never adds content.
        EXPECT_TRUE(QByteArray(NestedText).startsWith(result.text)) << size;
    }
}

TEST(FormText, HostileStreamsStopWithAReason)
{
    BinaryFormWriter longCount;
    // A declared length near 4 GiB with no data after it.
    longCount.begin("TForm1", "Form1").property("S").u8(12).little(quint32(0xFFFFFFF0));
    BinaryFormWriter wideCount;
    // A count of 0x7FFFFFFF code units with only two bytes behind it.
    wideCount.begin("TForm1", "Form1").property("S").u8(18).little(quint32(0x7FFFFFFF)).raw("ab");
    BinaryFormWriter badType;
    // 99 follows a property name where a value type byte belongs.
    badType.begin("TForm1", "Form1").property("P").u8(99).end().end();
    BinaryFormWriter deep;
    deep.begin("TForm1", "Form1").property("P");
    // 100000 opened lists, none of them closed.
    for (int i = 0; i < 100000; ++i)
        deep.list();
    // A resource header whose stream size exceeds the file; the expected result is complete text
    // with no problem.
    QByteArray hugeHeader("\xFF\x0A\x00"
                          "F\0\x30\x10\xFF\xFF\xFF\xFF",
                          11);
    hugeHeader += nestedForm().stream();

    const struct {
        const char *name;
        QByteArray bytes;
        const char *problem;
        bool complete;
    } cases[] = {
        {"long string past the end", longCount.stream(), "a length past the end", false},
        {"wide string past the end", wideCount.stream(), "a length past the end", false},
        {"unknown value type", badType.stream(), "a bad value type", false},
        {"lists nested too deeply", deep.stream(), "nested too deeply", false},
        {"no signature", QByteArray("TPF1xxxx"), "no form signature", false},
        {"resource size beyond the file", hugeHeader, "", true},
    };
    for (const auto &c : cases) {
        const FormTextResult result = ConvertBinaryForm(c.bytes);
        EXPECT_EQ(result.complete, c.complete) << c.name;
        EXPECT_EQ(result.problem.toStdString(), c.problem) << c.name;
        // When a result is incomplete, its text is either empty or starts with the form's own
        // header.
        EXPECT_TRUE(result.complete || result.text.isEmpty() || result.text.startsWith("object Form1")) << c.name;
    }
}

} // namespace
