/*
 * Sorts file names by extension and turns clipboard text and its file list into import candidates.
 * The extension tests look for the lower-cased extension as a substring of one joined string.
 * Pasted lines are trimmed, unquoted and converted from file: addresses, then checked against the
 * file list for duplicates.
 */
#include "importing/ImportCandidates.h"

#include "platform/CopiedFiles.h"
#include "shared/PathTools.h"
#include "shared/TextTrim.h"

#include <QSet>

namespace
{

bool extensionWithin(const QString &file, QLatin1String extensions)
{
    const QString extension = ExtractFileExt(file).toLower();
    // The emptiness check is needed because an empty string is found inside every string, so a
    // file without an extension would otherwise pass every test.
    return !extension.isEmpty() && extensions.contains(extension);
}

QString withoutEnclosingQuotes(const QString &text)
{
    // Removes only one pair, and only when both ends hold the same quote: 'a' loses its quotes,
    // while "a' keeps both.
    if (text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\'')) &&
        text.back() == text.front())
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

bool IsProjectSourceFile(const QString &file)
{
    return extensionWithin(file, QLatin1String(".dpr.dproj.lpr"));
}

bool IsDocumentFile(const QString &file)
{
    return extensionWithin(file, QLatin1String(".rvf.pdf.txt.htm"));
}

bool IsGroupFile(const QString &file)
{
    return extensionWithin(file, QLatin1String(".groupproj"));
}

QString FileNameOfPastedLine(const QString &line)
{
    // Trims twice, once around the raw line and once inside the removed quotes, so a quoted name
    // padded with blanks ends up bare.
    const QString name = TrimControls(withoutEnclosingQuotes(TrimControls(line)));
    if (name.left(5).compare(QLatin1String("file:"), Qt::CaseInsensitive) == 0)
        return LocalFileOfAddress(name.toUtf8());
    return name;
}

QStringList ClipboardCandidates(const QString &text, const QStringList &files)
{
    // Lines are dropped only when they match the file list, not when they repeat each other; the
    // file list itself follows all the lines.
    const QSet<QString> listed(files.cbegin(), files.cend());
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList candidates;
    for (QStringView line : QStringView(lines).split(QLatin1Char('\n'))) {
        const QString name = FileNameOfPastedLine(line.toString());
        if (!name.isEmpty() && !listed.contains(name))
            candidates << name;
    }
    return candidates + files;
}

QStringList ClipboardProjectFiles(const QStringList &candidates)
{
    QStringList kept;
    for (const QString &candidate : candidates) {
        const QString extension = ExtractFileExt(candidate).toLower();
        // Tests the extension as a substring, unlike IsProjectSourceFile: ".dproj" contains
        // ".dpr", while ".lpr" matches neither.
        if (extension.contains(QLatin1String(".dpr")) || extension.contains(QLatin1String(".groupproj")))
            kept << candidate;
    }
    return kept;
}
