/*
 * Holds a project file as bytes and finds words and whole lines in them without decoding the file;
 * only the parts a caller asks for become text. The constructor drops a UTF-8 byte order mark or
 * turns UTF-16 into UTF-8, and either way marks the bytes as known UTF-8. Otherwise decode
 * chooses, part by part, between ASCII, UTF-8 and Windows-1252. The UTF-8 check runs once over the
 * whole file and is kept. Line searches return views into the held bytes plus the offset where the
 * next search should start.
 */
#include "projects/ProjectText.h"

#include "platform/FileReading.h"
#include "platform/TextDecoding.h"

#include <cstring>

namespace
{

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isAscii(QByteArrayView part)
{
    for (const char c : part)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Where `word` first occurs in `text` at or after `from`; -1 when it does not.
qsizetype find(QByteArrayView text, QByteArrayView word, qsizetype from)
{
    // A negative start, an empty word, or fewer bytes left than the word has all give -1.
    if (from < 0 || word.isEmpty() || text.size() - from < word.size())
        return -1;
    if (word.size() <= 4 && text.size() - from > word.size()) {
        // Short words, searched many times over short distances: anchor on the word's second
        // byte with memchr, which costs nothing to set up.
        const qsizetype anchor = word.size() > 1 ? 1 : 0;
        const char *data = text.data();
        const char *end = data + text.size();
        // memchr looks for the anchor byte starting at from+anchor, so a match never starts before
        // `from`.
        for (const char *at = data + from + anchor; at < end;) {
            const auto *hit = static_cast<const char *>(std::memchr(at, word[anchor], size_t(end - at)));
            if (!hit)
                return -1;
            const char *start = hit - anchor;
            // A hit near the end may leave too little room for the whole word; the length check
            // keeps memcmp inside the text.
            if (end - start >= word.size() && std::memcmp(start, word.data(), size_t(word.size())) == 0)
                return start - data;
            at = hit + 1;
        }
        return -1;
    }
#ifdef __GLIBC__
    // glibc's memmem is several times faster than a generic search on large files.
    const void *hit = memmem(text.data() + from, size_t(text.size() - from), word.data(), size_t(word.size()));
    return hit ? static_cast<const char *>(hit) - text.data() : -1;
#else
    return text.indexOf(word, from);
#endif
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

} // namespace

ProjectText::ProjectText(const QByteArray &fileBytes)
{
    const auto startsWith = [&](const char *bom, qsizetype size) {
        return fileBytes.size() >= size && std::memcmp(fileBytes.constData(), bom, size_t(size)) == 0;
    };
    // Either UTF-16 byte order mark: the whole file is decoded and kept as UTF-8.
    if (startsWith("\xFF\xFE", 2) || startsWith("\xFE\xFF", 2)) {
        bytes = decodeText(fileBytes).toUtf8();
        knownUtf8 = true;
    } else if (startsWith("\xEF\xBB\xBF", 3)) {
        // The three-byte UTF-8 mark is dropped, so offsets and the first line start at the first
        // real character.
        bytes = fileBytes.mid(3);
        knownUtf8 = true;
    } else {
        bytes = fileBytes;
    }
}

ProjectText ProjectText::fromText(const QString &text)
{
    ProjectText result;
    result.bytes = text.toUtf8();
    result.knownUtf8 = true;
    return result;
}

ProjectText ProjectText::load(const QString &fileName)
{
    return ProjectText(readWholeFile(fileName));
}

bool ProjectText::hasVisibleText() const
{
    // Any byte above space counts, including every byte of a non-ASCII character. Only whitespace
    // and control bytes give false.
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) > 0x20)
            return true;
    return false;
}

bool ProjectText::contains(QByteArrayView word) const
{
    return find(bytes, word, 0) >= 0;
}

QByteArrayView ProjectText::lineAt(qsizetype from, qsizetype *next) const
{
    const qsizetype size = bytes.size();
    const char *data = bytes.constData();
    const char *lf = from < size ? static_cast<const char *>(std::memchr(data + from, '\n', size_t(size - from))) : nullptr;
    // When no LF is left, the line runs to the end of the bytes.
    const qsizetype lfAt = lf ? lf - data : size;
    // A CR ends a line too; look for one only up to the next LF.
    const char *cr = static_cast<const char *>(std::memchr(data + from, '\r', size_t(lfAt - from)));
    const qsizetype end = cr ? cr - data : lfAt;
    qsizetype after = end;
    if (after < size)
        after += (data[after] == '\r' && after + 1 < size && data[after + 1] == '\n') ? 2 : 1;
    if (next)
        *next = after;
    return QByteArrayView(data + from, end - from);
}

QByteArrayView ProjectText::lineWith(QByteArrayView word, qsizetype from, qsizetype *next) const
{
    const qsizetype at = find(bytes, word, from);
    if (at < 0) {
        if (next)
            *next = bytes.size();
        return {};
    }
    qsizetype start = at;
    // Walks back to the start of the line, but never before `from`, so a line that began earlier
    // is returned only from `from` on.
    while (start > from && !isLineEnd(bytes.at(start - 1)))
        --start;
    return lineAt(start, next);
}

QByteArrayView ProjectText::lineWithIgnoringCase(QByteArrayView word, qsizetype from, qsizetype *next) const
{
    const qsizetype size = bytes.size();
    const qsizetype length = word.size();
    // Case is folded only for ASCII letters; other bytes must match exactly. An empty word never
    // matches.
    for (qsizetype at = from; length > 0 && at + length <= size; ++at) {
        qsizetype i = 0;
        while (i < length && lowerAscii(bytes.at(at + i)) == lowerAscii(word.at(i)))
            ++i;
        if (i < length)
            continue;
        qsizetype start = at;
        while (start > from && !isLineEnd(bytes.at(start - 1)))
            --start;
        return lineAt(start, next);
    }
    if (next)
        *next = size;
    return {};
}

QString ProjectText::decode(QByteArrayView part) const
{
    if (knownUtf8)
        return QString::fromUtf8(part);
    // Pure ASCII reads the same in every candidate encoding, so the whole-file check is not
    // needed.
    if (isAscii(part))
        return QString::fromLatin1(part);
    // Checked once, on the first part that is not ASCII; that one answer then decides every later
    // part.
    if (!validUtf8)
        validUtf8 = QByteArrayView(bytes).isValidUtf8();
    return *validUtf8 ? QString::fromUtf8(part) : decodeWindows1252(part.toByteArray());
}
