#pragma once

#include <QByteArray>
#include <QString>

// Form files (.dfm, .fmx, .lfm) as text. A binary form file holds the form's component stream: an
// optional resource header, the signature "TPF0", then the root object. Layout of the stream (all
// numbers little-endian, a "short string" is a length byte and that many bytes):
//
//   object   := [prefix] class:short-string name:short-string property* 0x00 object* 0x00
//   prefix   := 0xF0|flags (1 inherited, 2 child position, 4 inline) [value, the position, when 2]
//   property := name:short-string value
//   value    := type byte, then by type:
//      0 null (ends a list)        1 list: value* 0x00          2/3/4/19 integer of 1/2/4/8 bytes
//      5 extended (10 bytes)        6 string (short string)      7 identifier (short string)
//      8 False   9 True             10 binary (4-byte count, bytes)
//      11 set (short string* up to an empty one)                  12 long string (4-byte count, bytes)
//      13 nil                       14 collection: ([integer value] 0x01 property* 0x00)* 0x00
//      15 single (4 bytes)          16 currency (8-byte integer, 1/10000)
//      17 date (8-byte double, days)                               18 wide string (4-byte count, UTF-16)
//      20 UTF-8 string (4-byte count, bytes)                       21 double (8 bytes)
//
// A 16-bit resource header: 0xFF, 0x0A 0x00, the upper-case form name with a zero byte, 0x30 0x10,
// the 4-byte data size. A 32-bit resource file starts with an empty entry of four zero bytes.

// Whether the bytes are a binary form: a resource header byte 0xFF, the signature "TPF0", or the
// four zero bytes of a 32-bit resource file.
bool IsBinaryForm(const QByteArray &bytes);

struct FormTextResult {
    QByteArray text; // the text form in UTF-8, lines ending with CR LF; as far as it converted
    bool complete = false;
    QString problem; // why the conversion stopped early, in a few English words
};

// Converts a binary form into the text form the IDE writes: "object Name: TClass" headers
// ("inherited", "inline"), two blanks of indentation a level, every value as the IDE writes it, and
// "end" lines. Trusts no count or length: a cut-off or damaged stream yields the text converted so
// far, never a read past the end.
FormTextResult ConvertBinaryForm(const QByteArray &bytes);
