#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A project file held as its bytes. Every word the readers look for is plain ASCII, and ASCII
// bytes mean the same in UTF-8 and in Windows-1252, so words are searched in the undecoded bytes
// (a UTF-16 file is turned into UTF-8 first); only the values read out are decoded, by the same
// rule as the whole file (a BOM decides, else UTF-8 when the file is valid UTF-8, else
// Windows-1252). Lines end at CR, LF or CR LF; a search for a line holding a word gives the same
// answer as a line-by-line scan, at the speed of a plain memory search.
class ProjectText
{
public:
    ProjectText() = default;
    // The bytes of a file as they lie on disk.
    explicit ProjectText(const QByteArray &fileBytes);
    // A text already decoded.
    static ProjectText fromText(const QString &text);
    // The file's bytes; empty when it is missing or unreadable.
    static ProjectText load(const QString &fileName);

    bool isEmpty() const { return bytes.isEmpty(); }
    // Whether the text holds a character other than blanks and control characters.
    bool hasVisibleText() const;
    // `word` must be ASCII.
    bool contains(QByteArrayView word) const;

    // The first line, starting at or after `from`, that holds `word`; null when there is none.
    // `next` receives where the line after it starts.
    QByteArrayView lineWith(QByteArrayView word, qsizetype from, qsizetype *next) const;
    // The line that begins at `from`; `next` as above.
    QByteArrayView lineAt(qsizetype from, qsizetype *next) const;
    // The first line at or after `from` that holds `word` in any letter case.
    QByteArrayView lineWithIgnoringCase(QByteArrayView word, qsizetype from, qsizetype *next) const;
    // Where `part` (a view into this text) begins.
    qsizetype offsetOf(QByteArrayView part) const { return part.data() - bytes.constData(); }
    qsizetype size() const { return bytes.size(); }
    QByteArrayView slice(qsizetype from, qsizetype size) const { return QByteArrayView(bytes).sliced(from, size); }

    // A part of the text decoded as the whole file is.
    QString decode(QByteArrayView part) const;
    // The whole text decoded.
    QString text() const { return decode(bytes); }

private:
    QByteArray bytes;
    bool knownUtf8 = false; // the file was UTF-16 or had a UTF-8 BOM
    mutable std::optional<bool> validUtf8;
};
