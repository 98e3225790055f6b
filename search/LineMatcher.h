#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class ProjectText;

// What the search looks for.
struct SearchQuery {
    QString text;
    bool caseSensitive = false;
    bool wholeWords = false;
};

// Finds the lines of a text that hold the search text, one hit per line however often it occurs.
// The plain test is a substring test, both sides lower-cased unless case-sensitive; the whole-word
// test is WholeWordPos, which ignores case whatever the case option says. Lines end at CR, LF or
// CR LF and are numbered from 1.
//
// An ASCII search text is looked for in the undecoded bytes (ASCII means the same in UTF-8 and in
// Windows-1252, and no other letter lower-cases into ASCII there); only lines that hit are decoded.
// Other search texts, and the rare files holding a letter whose case partner is ASCII (the Kelvin
// sign, the dotted capital I, the long s), are searched line by line in the decoded text.
class LineMatcher
{
public:
    explicit LineMatcher(SearchQuery query);

    // Calls `hit` for every matching line in order; it returns false to stop. Gives the number of
    // lines reported.
    using HitFunction = std::function<bool(qint64 line, const QString &text)>;
    qint64 findLines(const ProjectText &text, const HitFunction &hit) const;

    // The same test for one decoded line.
    bool matches(const QString &line) const;

private:
    qint64 findInBytes(const ProjectText &text, const HitFunction &hit) const;
    qint64 findInText(const ProjectText &text, const HitFunction &hit) const;
    bool byteSearchAllowed(const ProjectText &text) const;

    SearchQuery query;
    QString needle;           // lower-cased unless case-sensitive
    QByteArray asciiNeedle;   // lower-cased for the byte search; empty when the text is not ASCII
    bool foldsToTrap = false; // the needle holds "i", "k" or "s", see byteSearchAllowed
};
