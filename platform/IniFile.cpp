/*
 * Keeps an INI file in memory as a list of sections, each a list of lines, and writes it back
 * whole. load fills the list, and the read methods look up sections and keys without regard to
 * case. Every change goes through changed, which marks the file dirty and, in Immediate mode,
 * saves it at once through flush; unparsed lines keep their raw text.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/TextDecoding.h"

#include <QFile>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString stripBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text.at(from)))
        ++from;
    while (to > from && isBlank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// One pair of matching quotes around a value is not part of the value.
QString unquoted(const QString &value)
{
    // A lone quote character is kept, and mismatched quotes such as "a' are not removed.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

int parseIntegerOr(const QString &text, int defaultValue)
{
    const QString t = stripBlanks(text);
    qsizetype i = 0;
    bool negative = false;
    // A sign may come before either hexadecimal prefix: "-$10" and "-0x10" both read as -16.
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < t.size() && t.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t.at(i) == QLatin1Char('0') &&
               (t.at(i + 1) == QLatin1Char('x') || t.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, and an empty text, give the default.
    if (i >= t.size())
        return defaultValue;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        // Only ASCII digits count, since QChar::isDigit also accepts digits of other scripts; the
        // letters a to f count only in hexadecimal.
        const int digit = QChar(t.at(i)).isDigit() && t.at(i).unicode() < 128
                              ? t.at(i).unicode() - '0'
                              : (base == 16 && t.at(i).toLower() >= QLatin1Char('a') && t.at(i).toLower() <= QLatin1Char('f')
                                     ? t.at(i).toLower().unicode() - 'a' + 10
                                     : -1);
        if (digit < 0)
            return defaultValue;
        value = value * base + digit;
        // Checking after every digit keeps the 64-bit sum from overflowing and rejects anything
        // above 32 bits, such as 4294967296.
        if (value > 0xFFFFFFFFLL)
            return defaultValue;
    }
    if (base == 16) // hexadecimal texts cover the full 32 bits, as on Windows
        return int(quint32(negative ? -value : value));
    if (negative)
        value = -value;
    // Decimal values must fit an int: "2147483648" gives the default, while "-2147483648" gives
    // INT_MIN.
    if (value < INT_MIN || value > INT_MAX)
        return defaultValue;
    return int(value);
}

IniFile::IniFile(const QString &fileName, WriteMode mode)
    : path(fileName), writeMode(mode)
{
    load();
}

void IniFile::load()
{
    sectionList.clear();
    // The unnamed first section is present even when the file cannot be read, so lines before any
    // header, and last(), have somewhere to go.
    sectionList.append(Section{});
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = splitLines(decodeText(file.readAll()));
    for (const QString &rawLine : lines) {
        const QString line = stripBlanks(rawLine);
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            Section section;
            // A header that lacks its "]" takes the rest of the line as its name; a second section
            // of the same name is kept on its own, but lookups find only the first.
            section.name = stripBlanks(close < 0 ? line.mid(1) : line.mid(1, close - 1));
            sectionList.append(section);
            continue;
        }
        Line entry;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // With eq > 0, a line that starts with "=" stays unparsed; lines that start with ";" are
        // comments even when they hold "=", and both are kept raw.
        if (eq > 0 && !line.startsWith(QLatin1Char(';'))) {
            entry.key = stripBlanks(line.left(eq));
            entry.value = unquoted(stripBlanks(line.mid(eq + 1)));
        }
        if (entry.key.isEmpty()) {
            if (line.isEmpty())
                continue; // blank lines are not kept; the writer separates sections itself
            entry.raw = rawLine;
        }
        sectionList.last().lines.append(entry);
    }
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    for (const Section &s : sectionList)
        if (!s.name.isEmpty() && sameName(s.name, name))
            return &s;
    return nullptr;
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    return const_cast<Section *>(std::as_const(*this).findSection(name));
}

const IniFile::Line *IniFile::findKey(const Section &section, const QString &key)
{
    for (const Line &l : section.lines)
        if (!l.key.isEmpty() && sameName(l.key, key))
            return &l;
    return nullptr;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *s = findSection(section);
    const Line *l = s ? findKey(*s, key) : nullptr;
    return l ? l->value : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const Section *s = findSection(section);
    const Line *l = s ? findKey(*s, key) : nullptr;
    return l ? parseIntegerOr(l->value, defaultValue) : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any nonzero integer reads as true; a value that does not parse gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // Empty section and key names are refused, since the unnamed first section and the unparsed
    // lines use empty names.
    if (section.isEmpty() || key.isEmpty())
        return false;
    Section *s = findSection(section);
    if (!s) {
        sectionList.append(Section{section, {}});
        s = &sectionList.last();
    }
    // A value is stored on one line: line breaks would split it into a key and garbage.
    QString stored = value;
    stored.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    Line *l = const_cast<Line *>(findKey(*s, key));
    if (l) {
        // Writing the value already stored changes nothing, so it triggers no save.
        if (l->value == stored)
            return true;
        l->value = stored;
    } else {
        s->lines.append(Line{stripBlanks(key), stored, {}});
    }
    return changed();
}

bool IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && findKey(*s, key);
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : sectionList)
        if (!s.name.isEmpty())
            names << s.name;
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = findSection(section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                names << l.key;
    return names;
}

int IniFile::sectionKeyCount(const QString &section) const
{
    return int(keys(section).size());
}

bool IniFile::eraseSection(const QString &section)
{
    bool found = false;
    for (qsizetype i = sectionList.size() - 1; i >= 0; --i) {
        if (!sectionList[i].name.isEmpty() && sameName(sectionList[i].name, section)) {
            sectionList.removeAt(i);
            found = true;
        }
    }
    // Every section of that name is removed, not only the first; a section that was not there
    // counts as success without a save.
    return found ? changed() : true;
}

bool IniFile::deleteKey(const QString &section, const QString &key)
{
    Section *s = findSection(section);
    if (!s)
        return true;
    for (qsizetype i = 0; i < s->lines.size(); ++i) {
        if (!s->lines[i].key.isEmpty() && sameName(s->lines[i].key, key)) {
            s->lines.removeAt(i);
            return changed();
        }
    }
    return true;
}

bool IniFile::changed()
{
    dirty = true;
    // In any other mode the change waits for a call to flush.
    return writeMode == WriteMode::Immediate ? flush() : true;
}

QByteArray IniFile::serialize() const
{
    QString text;
    bool first = true;
    for (const Section &s : sectionList) {
        // The unnamed first section is skipped when it is empty, so such a file starts directly
        // with its first header.
        if (s.name.isEmpty() && s.lines.isEmpty())
            continue;
        if (!s.name.isEmpty()) {
            // A blank line goes between sections, but not before the first one written.
            if (!first)
                text += QLatin1String("\r\n");
            text += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
        }
        for (const Line &l : s.lines)
            text += (l.key.isEmpty() ? l.raw : l.key + QLatin1Char('=') + l.value) + QLatin1String("\r\n");
        first = false;
    }
    // Lines end in CR LF, and the text is written as UTF-8 whatever encoding decodeText read.
    return text.toUtf8();
}

bool IniFile::flush()
{
    if (!dirty)
        return true;
    // On failure dirty stays set, so a later flush tries again.
    if (!writeFileAtomically(path, serialize()))
        return false;
    dirty = false;
    return true;
}
