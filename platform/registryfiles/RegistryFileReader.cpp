/*
 * Reads registry text in three formats, Regedit 5, REGEDIT4 and Wine's registry files, into a
 * RegistryHive. registryFileFormat judges the first non-blank line; readRegistryText then skips
 * the space before it and runs RegistryTextReader, which takes lines from a LineReader one at a
 * time. Key lines set currentKey and value lines write to it; a key that cannot be read or lies
 * under another root sets it to -1, so the values after it are dropped. Hex values continued over
 * several lines pull those lines from the same LineReader before the main loop goes on.
 */
#include "platform/registryfiles/RegistryFileReader.h"

#include "platform/TextDecoding.h"

namespace
{

// Only space and tab count; line ends are taken off by LineReader.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Unlike QStringView::trimmed, only spaces and tabs are cut, so other characters at the ends stay.
QStringView trimmedBlanks(QStringView s)
{
    qsizetype begin = 0, end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

// -1 for anything that is not a hexadecimal digit, which callers use as the end of a number.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Hands out the lines of a text one at a time, without their line ends.
class LineReader
{
public:
    explicit LineReader(QStringView text) : text(text) {}

    // "a\r\nb" gives "a" then "b"; a text ending in "\n" gives no extra empty line, because pos
    // then reaches the end.
    bool next(QStringView &line)
    {
        if (pos >= text.size())
            return false;
        qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
        if (end < 0)
            end = text.size();
        line = text.mid(pos, end - pos);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        pos = end + 1;
        return true;
    }

private:
    QStringView text;
    qsizetype pos = 0;
};

class RegistryTextReader
{
public:
    RegistryTextReader(QStringView text, RegistryFileFormat format, RegistryRoot root, RegistryHive &hive)
        : lines(text), format(format), root(root), hive(hive)
    {
    }

    void read()
    {
        QStringView line;
        // readRegistryText starts the text at the header line, so the first line read is the
        // header.
        lines.next(line); // the header, already checked
        while (lines.next(line)) {
            line = trimmedBlanks(line);
            if (line.isEmpty())
                continue;
            const QChar first = line.front();
            if (first == QLatin1Char('['))
                keyLine(line);
            else if (first == QLatin1Char('"') || first == QLatin1Char('@'))
                valueLine(line);
            // ";" comments, Wine's "#time=", "#arch=" and anything unknown are skipped.
        }
    }

private:
    bool wine() const { return format == RegistryFileFormat::Wine; }

    // currentKey is reset first, so values after an unreadable or unwanted key line go nowhere.
    void keyLine(QStringView line)
    {
        currentKey = -1;
        if (wine()) {
            // [Software\\Borland\\Delphi\\7.0] 1634567890: escaped like Wine strings, "]" as "\]".
            qsizetype pos = 1;
            QString path;
            // The path runs up to the first unescaped "]"; what follows, such as the time number,
            // is ignored, and the whole path is the key below the root.
            if (readEscaped(line, pos, QLatin1Char(']'), path))
                currentKey = hive.createKey(path);
            return;
        }

        // The last "]" closes the path, so "[HKCU\A]B]" names A]B below HKCU.
        const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
        if (close < 0)
            return;
        QStringView path = line.mid(1, close - 1);
        // "[-HKCU\Software\X]" deletes that key; values after it are dropped.
        const bool remove = path.startsWith(QLatin1Char('-'));
        if (remove)
            path = path.mid(1);
        // The root name runs up to the first backslash; "[HKCU]" alone gives an empty path below
        // it.
        const qsizetype slash = path.indexOf(QLatin1Char('\\'));
        const QStringView rootName = slash < 0 ? path : path.left(slash);
        const QStringView below = slash < 0 ? QStringView() : path.mid(slash + 1);
        if (!namesWantedRoot(rootName))
            return;
        if (remove)
            hive.deleteKey(below);
        else
            currentKey = hive.createKey(below);
    }

    // Long and short root names match without case.
    bool namesWantedRoot(QStringView name) const
    {
        const auto is = [name](const char *text) {
            return name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
        };
        if (root == RegistryRoot::CurrentUser)
            return is("HKEY_CURRENT_USER") || is("HKCU");
        return is("HKEY_LOCAL_MACHINE") || is("HKLM");
    }

    void valueLine(QStringView line)
    {
        qsizetype pos = 0;
        QString name;
        // "@" is the default value, stored under an empty name.
        if (line.front() == QLatin1Char('@')) {
            pos = 1;
        } else {
            pos = 1;
            if (!readEscaped(line, pos, QLatin1Char('"'), name))
                return;
        }
        // Blanks are allowed on both sides of "=".
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        if (pos >= line.size() || line[pos] != QLatin1Char('='))
            return;
        ++pos;
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        const QStringView data = line.mid(pos);

        // Hex data may go on over further lines; they are read even when the value is not kept.
        if (data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            // Handled before the currentKey check, because its continuation lines must be consumed
            // even when the value is dropped, or they would be read as lines of their own.
            hexValue(name, data);
            return;
        }
        if (currentKey < 0)
            return;

        RegistryValue value;
        if (data.startsWith(QLatin1Char('"'))) {
            qsizetype at = 1;
            value.type = quint32(RegistryValueType::String);
            if (!readEscaped(data, at, QLatin1Char('"'), value.text))
                return;
        } else if (wine() && data.startsWith(QLatin1String("str("), Qt::CaseInsensitive)) {
            // str(2):"%SystemRoot%", str(7):"a\0b\0"
            qsizetype at = 4;
            if (!readTypeNumber(data, at, value.type) || !data.mid(at).startsWith(QLatin1String(":\"")))
                return;
            at += 2;
            if (!readEscaped(data, at, QLatin1Char('"'), value.text))
                return;
            // str(7):"a\0b\0\0" keeps "a\0b": trailing NULs of a multi-string are dropped.
            while (value.type == quint32(RegistryValueType::MultiString) && value.text.endsWith(QChar(0)))
                value.text.chop(1);
        } else if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            // "dword:0000002a" gives 42; more than 8 digits are rejected, so the number always
            // fits 32 bits.
            const QStringView digits = trimmedBlanks(data.mid(6));
            if (digits.isEmpty() || digits.size() > 8)
                return;
            for (QChar c : digits) {
                const int d = hexDigit(c);
                if (d < 0)
                    return;
                value.number = value.number << 4 | quint32(d);
            }
            value.type = quint32(RegistryValueType::Dword);
        } else if (data == QLatin1String("-") && !wine()) {
            hive.deleteValue(currentKey, name);
            return;
        } else {
            return; // an unknown kind of value
        }
        hive.setValue(currentKey, name, std::move(value));
    }

    // hex:01,02  hex(2):41,00,00,00  with a trailing "\" continuing on the next line.
    void hexValue(const QString &name, QStringView data)
    {
        // Just past "hex"; a type in parentheses may follow, otherwise the value is binary.
        qsizetype at = 3;
        quint32 type = quint32(RegistryValueType::Binary);
        // Once false, the remaining continuation lines are still read but no longer parsed into
        // bytes.
        bool sound = true;
        if (at < data.size() && data[at] == QLatin1Char('(')) {
            ++at;
            sound = readTypeNumber(data, at, type);
        }
        if (sound && (at >= data.size() || data[at] != QLatin1Char(':')))
            sound = false;
        QByteArray bytes;
        // With a broken header the whole text is scanned only for its trailing backslash.
        QStringView part = sound ? data.mid(at + 1) : data;
        while (true) {
            part = trimmedBlanks(part);
            const bool continued = part.endsWith(QLatin1Char('\\'));
            if (continued)
                part.chop(1);
            if (sound)
                sound = appendHexBytes(part, bytes);
            if (!continued)
                break;
            // The text ends in the middle of the value: nothing is stored.
            if (!lines.next(part))
                return; // cut off in the middle of the value
        }
        if (!sound || currentKey < 0)
            return;

        RegistryValue value;
        value.type = type;
        switch (RegistryValueType(type)) {
        case RegistryValueType::String:
        case RegistryValueType::ExpandString:
            value.text = textOfBytes(bytes);
            // A string is cut at its first NUL: "41,00,00,00" as UTF-16 gives "A".
            if (const qsizetype nul = value.text.indexOf(QChar(0)); nul >= 0)
                value.text.truncate(nul);
            break;
        case RegistryValueType::MultiString:
            value.text = textOfBytes(bytes);
            while (value.text.endsWith(QChar(0)))
                value.text.chop(1);
            break;
        case RegistryValueType::Dword:
            // Exactly four little-endian bytes: 2a,00,00,00 gives 42; any other count drops the
            // value.
            if (bytes.size() != 4)
                return;
            value.number = quint32(quint8(bytes[0])) | quint32(quint8(bytes[1])) << 8 |
                           quint32(quint8(bytes[2])) << 16 | quint32(quint8(bytes[3])) << 24;
            break;
        default:
            value.data = bytes;
            break;
        }
        hive.setValue(currentKey, name, std::move(value));
    }

    // Strings stored as bytes: UTF-16 LE, except in REGEDIT4 files, which hold the ANSI bytes.
    QString textOfBytes(const QByteArray &bytes) const
    {
        if (format == RegistryFileFormat::Regedit4)
            return decodeWindows1252(bytes);
        // Bytes pair up as UTF-16 LE; an odd last byte is dropped, since three bytes give one
        // character.
        QString text(bytes.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(char16_t(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8));
        return text;
    }

    // Each item has one or two hex digits, separated by commas with optional blanks; a trailing
    // comma is allowed, "123" fails, an empty part adds nothing.
    static bool appendHexBytes(QStringView part, QByteArray &bytes)
    {
        qsizetype i = 0;
        while (i < part.size()) {
            while (i < part.size() && isBlank(part[i]))
                ++i;
            if (i >= part.size())
                break;
            int byte = 0, digits = 0;
            for (; i < part.size() && hexDigit(part[i]) >= 0; ++i, ++digits)
                byte = byte << 4 | hexDigit(part[i]);
            if (digits == 0 || digits > 2)
                return false;
            bytes.append(char(byte));
            while (i < part.size() && isBlank(part[i]))
                ++i;
            if (i < part.size()) {
                if (part[i] != QLatin1Char(','))
                    return false;
                ++i;
            }
        }
        return true;
    }

    // The hexadecimal type number of "hex(7):" or "str(2):", up to and past its ")".
    static bool readTypeNumber(QStringView data, qsizetype &at, quint32 &type)
    {
        quint32 number = 0;
        int digits = 0;
        for (; at < data.size() && hexDigit(data[at]) >= 0; ++at, ++digits)
            number = number << 4 | quint32(hexDigit(data[at]));
        if (digits == 0 || digits > 8 || at >= data.size() || data[at] != QLatin1Char(')'))
            return false;
        ++at;
        type = number;
        return true;
    }

    // Reads an escaped text from `at` up to the unescaped `end` character and moves past it. Regedit
    // escapes only "\" and the quote; Wine also writes \n, \t, \xNNNN, octal \0 and so on.
    bool readEscaped(QStringView line, qsizetype &at, QChar end, QString &out) const
    {
        // Runs between escapes are copied in one piece, and out is cleared first.
        out.clear();
        qsizetype runStart = at;
        while (at < line.size()) {
            const QChar c = line[at];
            if (c == end) {
                out += line.mid(runStart, at - runStart);
                ++at;
                return true;
            }
            if (c != QLatin1Char('\\')) {
                ++at;
                continue;
            }
            out += line.mid(runStart, at - runStart);
            ++at;
            if (at >= line.size())
                return false;
            const QChar e = line[at];
            if (!wine()) {
                // Any other character after "\" stays as it was written.
                if (e != QLatin1Char('\\') && e != QLatin1Char('"'))
                    out += QLatin1Char('\\');
                out += e;
                ++at;
            } else {
                out += wineEscape(line, at);
            }
            runStart = at;
        }
        return false; // no closing quote or bracket
    }

    // One Wine escape after its "\"; moves `at` past it.
    static QChar wineEscape(QStringView line, qsizetype &at)
    {
        const char16_t e = line[at].unicode();
        ++at;
        switch (e) {
        case 'a':
            return QChar(7);
        case 'b':
            return QChar(8);
        case 't':
            return QChar(9);
        case 'n':
            return QChar(10);
        case 'v':
            return QChar(11);
        case 'f':
            return QChar(12);
        case 'r':
            return QChar(13);
        case 'x': {
            char16_t code = 0;
            int digits = 0;
            // Up to four hex digits: "\x41" gives "A"; "\x" with no digit gives a plain "x".
            for (; digits < 4 && at < line.size() && hexDigit(line[at]) >= 0; ++digits, ++at)
                code = char16_t(code << 4 | hexDigit(line[at]));
            return digits ? QChar(code) : QLatin1Char('x');
        }
        default:
            // Up to three octal digits: "\101" gives "A", "\0" gives NUL.
            if (e >= '0' && e <= '7') {
                char16_t code = e - '0';
                for (int digits = 1;
                     digits < 3 && at < line.size() && line[at] >= QLatin1Char('0') && line[at] <= QLatin1Char('7');
                     ++digits, ++at)
                    code = char16_t(code << 3 | (line[at].unicode() - '0'));
                return QChar(code);
            }
            return QChar(e); // "\\", "\"", "\[", "\]" and anything unknown: the character itself
        }
    }

    LineReader lines;
    RegistryFileFormat format;
    RegistryRoot root;
    RegistryHive &hive;
    // -1 means no key is current, so values are read but dropped.
    int currentKey = -1;
};

} // namespace

// Only the first non-blank line decides; anything else there makes the text Unknown.
RegistryFileFormat registryFileFormat(QStringView text)
{
    LineReader lines(text);
    QStringView line;
    while (lines.next(line)) {
        line = trimmedBlanks(line);
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("Windows Registry Editor Version 5.00"), Qt::CaseInsensitive))
            return RegistryFileFormat::Regedit5;
        if (line.startsWith(QLatin1String("REGEDIT4"), Qt::CaseInsensitive))
            return RegistryFileFormat::Regedit4;
        if (line.startsWith(QLatin1String("WINE REGISTRY Version 2"), Qt::CaseInsensitive))
            return RegistryFileFormat::Wine;
        return RegistryFileFormat::Unknown;
    }
    return RegistryFileFormat::Unknown;
}

RegistryFileFormat readRegistryText(QStringView text, RegistryRoot root, RegistryRoot wineFileRoot, RegistryHive &hive)
{
    const RegistryFileFormat format = registryFileFormat(text);
    // A Wine file holds one root; for another root the format is reported but the hive stays
    // untouched.
    if (format == RegistryFileFormat::Unknown || (format == RegistryFileFormat::Wine && wineFileRoot != root))
        return format;
    // Skip the blank lines before the header, so the reader starts at the header line.
    qsizetype start = 0;
    // Leading blank lines and indentation are skipped, so the header becomes the first line.
    while (start < text.size() && text[start].isSpace())
        ++start;
    RegistryTextReader(text.mid(start), format, root, hive).read();
    return format;
}
