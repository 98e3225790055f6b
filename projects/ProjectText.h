#pragma once

#include <QString>
#include <QStringView>

// A project file held as one decoded text. The readers ask it for lines holding a word instead of
// visiting every line, so a large .dproj is searched at the speed of a plain text search; the
// answers are the same as a line-by-line scan (lines end at CR, LF or CR LF).
class ProjectText
{
public:
    ProjectText() = default;
    explicit ProjectText(QString text) : m_text(std::move(text)) {}
    // The file decoded as LoadProjectLines decodes it; empty when it is missing or unreadable.
    static ProjectText load(const QString &fileName);

    const QString &text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    bool contains(QStringView word) const { return m_text.contains(word); }

    // The first line, starting at or after `from`, that holds `word`; null when there is none.
    // `next` receives where the line after it starts.
    QStringView lineWith(QStringView word, qsizetype from, qsizetype *next) const;
    // The line that begins at `from` (at most up to the end); `next` as above.
    QStringView lineAt(qsizetype from, qsizetype *next) const;

private:
    QString m_text;
};
