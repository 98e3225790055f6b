#include "search/LineMatcher.h"

#include "projects/ProjectText.h"
#include "shared/TextFields.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The ASCII part of WholeWordPos's word letters; other ASCII bytes (digits, "_", line ends) end a
// word.
bool isAsciiWordLetter(unsigned char c)
{
    return isAsciiLetter(char(c));
}

// Counts line ends in [from, to): every LF, and every CR not followed by LF.
qint64 countLineEnds(const char *data, qsizetype size, qsizetype from, qsizetype to)
{
    qint64 count = 0;
    qsizetype i = from;
#if defined(__SSE2__)
    // Each matching byte subtracts -1 (0xFF) from a byte counter; the counters are summed before
    // they can overflow.
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    while (i + 17 <= to) {
        __m128i counters = zero;
        for (int rounds = 0; rounds < 255 && i + 17 <= to; ++rounds, i += 16) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + 1));
            const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(here, cr));
            counters = _mm_sub_epi8(counters, _mm_or_si128(_mm_cmpeq_epi8(here, lf), loneCr));
        }
        const __m128i sums = _mm_sad_epu8(counters, zero);
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; i < to; ++i) {
        if (data[i] == '\n')
            ++count;
        else if (data[i] == '\r' && !(i + 1 < size && data[i + 1] == '\n'))
            ++count;
    }
    return count;
}

// Finds an ASCII needle in bytes ignoring ASCII case: candidates where the first and the last
// byte fit, sixteen positions at a time, then the bytes between are compared.
class FoldedSearch
{
public:
    explicit FoldedSearch(const QByteArray &lowerNeedle) : needle(lowerNeedle), fold(lowerNeedle.size(), 0)
    {
        for (qsizetype i = 0; i < needle.size(); ++i)
            fold[i] = isAsciiLetter(needle[i]) ? 0x20 : 0;
    }

    // The first occurrence at or after `from`; -1 when there is none.
    qsizetype next(const char *data, qsizetype size, qsizetype from) const
    {
        const qsizetype m = needle.size();
        if (m == 0 || size - from < m)
            return -1;
        const char first = needle[0], last = needle[m - 1];
        qsizetype i = from;
#if defined(__SSE2__)
        const __m128i firstByte = _mm_set1_epi8(first), lastByte = _mm_set1_epi8(last);
        const __m128i firstFold = _mm_set1_epi8(fold[0]), lastFold = _mm_set1_epi8(fold[m - 1]);
        for (; i + m - 1 + 16 <= size; i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + m - 1));
            const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, firstFold), firstByte),
                                               _mm_cmpeq_epi8(_mm_or_si128(b, lastFold), lastByte));
            for (unsigned bits = unsigned(_mm_movemask_epi8(hits)); bits; bits &= bits - 1) {
                const qsizetype at = i + std::countr_zero(bits);
                if (middleFits(data + at))
                    return at;
            }
        }
#endif
        for (; i + m <= size; ++i)
            if (char(data[i] | fold[0]) == first && char(data[i + m - 1] | fold[m - 1]) == last && middleFits(data + i))
                return i;
        return -1;
    }

private:
    bool middleFits(const char *at) const
    {
        for (qsizetype k = 1; k + 1 < needle.size(); ++k)
            if (char(at[k] | fold[k]) != needle[k])
                return false;
        return true;
    }

    QByteArray needle;
    QByteArray fold;
};

// Whether the bytes hold, in UTF-8, a letter that lower-cases or case-folds into ASCII: the Kelvin
// sign (E2 84 AA), the dotted capital I (C4 B0) or the long s (C5 BF).
bool holdsCaseTrap(QByteArrayView bytes)
{
    const char *data = bytes.data();
    const char *end = data + bytes.size();
    // Each lead byte is looked for on its own, so the search stays one pass per lead byte.
    const auto follows = [&](const char *at, const char *rest) {
        return qsizetype(std::strlen(rest)) <= end - at - 1 && std::memcmp(at + 1, rest, std::strlen(rest)) == 0;
    };
    const struct {
        char lead;
        const char *rest;
    } traps[] = {{'\xC4', "\xB0"}, {'\xC5', "\xBF"}, {'\xE2', "\x84\xAA"}};
    for (const auto &trap : traps)
        for (const char *at = data; at < end; ++at) {
            at = static_cast<const char *>(std::memchr(at, trap.lead, size_t(end - at)));
            if (!at)
                break;
            if (follows(at, trap.rest))
                return true;
        }
    return false;
}

} // namespace

LineMatcher::LineMatcher(SearchQuery searchQuery) : query(std::move(searchQuery))
{
    needle = query.caseSensitive ? query.text : query.text.toLower();
    bool ascii = true;
    for (const QChar c : needle)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        asciiNeedle = needle.toLatin1();
        if (query.wholeWords || !query.caseSensitive)
            asciiNeedle = asciiNeedle.toLower();
        for (const char c : asciiNeedle)
            foldsToTrap = foldsToTrap || c == 'i' || c == 'k' || c == 's';
    }
}

bool LineMatcher::matches(const QString &line) const
{
    if (needle.isEmpty())
        return false;
    const QString text = query.caseSensitive ? line : line.toLower();
    return query.wholeWords ? WholeWordPos(needle, text) > 0 : text.contains(needle);
}

bool LineMatcher::byteSearchAllowed(const ProjectText &text) const
{
    if (asciiNeedle.isEmpty())
        return false;
    const bool ignoresCase = query.wholeWords || !query.caseSensitive;
    return !(ignoresCase && foldsToTrap && holdsCaseTrap(text.slice(0, text.size())));
}

qint64 LineMatcher::findLines(const ProjectText &text, const HitFunction &hit) const
{
    if (needle.isEmpty() || text.isEmpty())
        return 0;
    return byteSearchAllowed(text) ? findInBytes(text, hit) : findInText(text, hit);
}

qint64 LineMatcher::findInBytes(const ProjectText &text, const HitFunction &hit) const
{
    const QByteArrayView all = text.slice(0, text.size());
    const char *data = all.data();
    const qsizetype size = all.size();
    const qsizetype m = asciiNeedle.size();
    const bool folded = query.wholeWords || !query.caseSensitive;
    const FoldedSearch search(asciiNeedle);

    qint64 found = 0;
    qint64 lineEnds = 0;   // line ends before `counted`
    qsizetype counted = 0; // a line start
    qsizetype searchFrom = 0;
    qsizetype lineFloor = 0; // a line start at or before searchFrom
    while (searchFrom < size) {
        qsizetype at;
        if (folded) {
            at = search.next(data, size, searchFrom);
        } else {
            const void *p = memmem(data + searchFrom, size_t(size - searchFrom), asciiNeedle.constData(), size_t(m));
            at = p ? static_cast<const char *>(p) - data : -1;
        }
        if (at < 0)
            break;

        const auto before = static_cast<unsigned char>(at > 0 ? data[at - 1] : ' ');
        const auto behind = static_cast<unsigned char>(at + m < size ? data[at + m] : ' ');
        const bool outsideAscii = before >= 0x80 || behind >= 0x80;
        if (query.wholeWords && !outsideAscii && (isAsciiWordLetter(before) || isAsciiWordLetter(behind))) {
            // Not a whole word here; a later occurrence in the same line may be one.
            searchFrom = at + 1;
            continue;
        }

        // The line around the occurrence; each line is measured once, as the search then goes on
        // after it.
        qsizetype start = at;
        while (start > lineFloor && data[start - 1] != '\n' && data[start - 1] != '\r')
            --start;
        const char *lf = static_cast<const char *>(std::memchr(data + at, '\n', size_t(size - at)));
        const qsizetype lfAt = lf ? lf - data : size;
        const char *cr = static_cast<const char *>(std::memchr(data + at, '\r', size_t(lfAt - at)));
        const qsizetype end = cr ? cr - data : lfAt;
        qsizetype after = end;
        if (after < size)
            after += (data[after] == '\r' && after + 1 < size && data[after + 1] == '\n') ? 2 : 1;

        bool lineHits = true;
        QString decoded;
        if (query.wholeWords && outsideAscii) {
            // A letter outside ASCII may or may not end the word: the line decides as text.
            decoded = text.decode(all.sliced(start, end - start));
            lineHits = matches(decoded);
        }
        if (lineHits) {
            lineEnds += countLineEnds(data, size, counted, start);
            counted = start;
            if (decoded.isNull())
                decoded = text.decode(all.sliced(start, end - start));
            ++found;
            if (!hit(lineEnds + 1, decoded))
                return found;
        }
        searchFrom = after;
        lineFloor = after;
    }
    return found;
}

qint64 LineMatcher::findInText(const ProjectText &text, const HitFunction &hit) const
{
    const QString all = text.text();
    const qsizetype size = all.size();
    qint64 found = 0;
    qint64 line = 0;
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && all.at(end) != QLatin1Char('\n') && all.at(end) != QLatin1Char('\r'))
            ++end;
        ++line;
        const QString current = all.mid(start, end - start);
        if (matches(current)) {
            ++found;
            if (!hit(line, current))
                return found;
        }
        start = end;
        if (start < size)
            start += (all.at(start) == QLatin1Char('\r') && start + 1 < size && all.at(start + 1) == QLatin1Char('\n'))
                         ? 2
                         : 1;
    }
    return found;
}
