/*
 * Pulls values out of .dproj text with plain substring scans. It reads single tag values from a
 * line list or a whole ProjectText, a value inside the property group a marker line opens, and the
 * quoted values or head lines of item groups. Group scans run from a marker line to the group's
 * closing tag. GetGroupValue stops at the first marker, while the other group scans visit every
 * marker.
 */
#include "projects/ProjectTagScans.h"

#include "projects/ProjectText.h"
#include "shared/TextFields.h"
#include "shared/TextSort.h"
#include "shared/TextTrim.h"

namespace
{

constexpr qsizetype TagValueLength = 1255;
const QString ExeOutputTag = QStringLiteral("<DCC_ExeOutput>");
const QString PlatformConfig = QStringLiteral("$(Platform)\\$(Config)");
const QString ClosingMark = QStringLiteral("</");

// The value of a hit line: at most 1255 characters after the tag, cut before the first "</";
// empty when no "</" lies among them.
QString valueAfterTag(QStringView line, QStringView tag)
{
    // The caller has already checked that the line holds the tag, so this slices from the end of
    // its first occurrence.
    const QStringView after = line.sliced(line.indexOf(tag) + tag.size()).left(TagValueLength);
    const qsizetype end = after.indexOf(ClosingMark);
    return end < 0 ? QString() : after.left(end).toString();
}

// Whether the scan for `tag` ends with this value.
bool endsScan(const QString &tag, const QString &value)
{
    // For "<DCC_ExeOutput>", a value still holding "$(Platform)\$(Config)" keeps the scan going so
    // a later hit can replace it. If no later hit comes, that value stays the result.
    return tag != ExeOutputTag || !value.contains(PlatformConfig);
}

} // namespace

QString GetTagValue(const QStringList &Lines, const QString &Tag)
{
    QString result;
    for (const QString &line : Lines) {
        // A line with the tag but no "</" yields nothing and does not end the scan.
        if (!line.contains(Tag) || !line.contains(ClosingMark))
            continue;
        result = valueAfterTag(line, Tag);
        if (endsScan(Tag, result))
            break;
    }
    return result;
}

QString GetTagValue(const ProjectText &text, const QString &Tag)
{
    // Tags are ASCII, so they are found in the undecoded bytes; a hit's rest of line is decoded.
    const QByteArray tag = Tag.toUtf8();
    QString result;
    qsizetype from = 0;
    for (;;) {
        // Gives the whole line around the next hit and moves `from` past it; a null view means
        // there are no more hits.
        const QByteArrayView line = text.lineWith(tag, from, &from);
        if (line.isNull())
            break;
        if (line.indexOf("</") < 0)
            continue;
        // Only the part after the tag is decoded. The tag is ASCII, so its byte offset cannot fall
        // inside a multi-byte UTF-8 character.
        const QString rest = text.decode(line.sliced(line.indexOf(tag) + tag.size()));
        const QStringView value = QStringView(rest).left(TagValueLength);
        const qsizetype end = value.indexOf(ClosingMark);
        result = end < 0 ? QString() : value.left(end).toString();
        if (endsScan(Tag, result))
            break;
    }
    return result;
}

QString GetGroupValue(const QStringList &Lines, const QString &GroupMark, const QString &Tag)
{
    // The closing tag gets "/" after its first character, so "<Foo>" becomes "</Foo>".
    QString closingTag = Tag;
    if (!closingTag.isEmpty())
        closingTag.insert(1, QLatin1Char('/'));
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (!Lines.at(i).contains(GroupMark))
            continue;
        for (qsizetype j = i + 1; j < Lines.size(); ++j) {
            const QString &line = Lines.at(j);
            if (line.contains(Tag)) {
                QString value = line;
                // Everything else on the line, such as leading indentation, stays in the value.
                value.remove(Tag);
                value.remove(closingTag);
                return XmlEntitiesReplaced(value);
            }
            if (line.contains(QLatin1String("</PropertyGroup>")))
                break;
        }
        // Only the first marker line is used. If its group lacks the tag, the result is empty even
        // when a later group holds it.
        break;
    }
    return {};
}

QString GetItemValues(const QStringList &Lines, const QString &GroupMark, const QString &ItemMark)
{
    SortedTextList values;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (!Lines.at(i).contains(GroupMark))
            continue;
        for (qsizetype j = i + 1; j < Lines.size(); ++j) {
            const QString &line = Lines.at(j);
            if (line.contains(ItemMark))
                values.add(GetField(QLatin1Char('"'), TrimControls(line), 2));
            if (line.contains(QLatin1String("</ItemGroup>")))
                break;
        }
    }
    return values.joined(QStringLiteral(";"));
}

QString GetItemGroupHeads(const QStringList &Lines, const QString &GroupMark, const QString &ItemMark)
{
    SortedTextList heads;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (!Lines.at(i).contains(GroupMark))
            continue;
        // Unlike the other group scans, this starts on the marker line itself, so an ItemMark on
        // that line counts.
        for (qsizetype j = i; j < Lines.size(); ++j) {
            const QString &line = Lines.at(j);
            if (line.contains(ItemMark))
                heads.add(Lines.at(i));
            if (line.contains(QLatin1String("</ItemGroup>")))
                break;
        }
    }
    return heads.joined(QString(QChar(1)));
}

QString GetPropertyGroupHeads(const QStringList &Lines, const QString &GroupMark, const QString &Tag)
{
    QString result;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (!Lines.at(i).contains(GroupMark))
            continue;
        for (qsizetype j = i + 1; j < Lines.size(); ++j) {
            const QString &line = Lines.at(j);
            if (line.contains(Tag))
                result += Lines.at(i) + QChar(1);
            if (line.contains(QLatin1String("</PropertyGroup>")))
                break;
        }
    }
    return result;
}

QString XmlEntitiesReplaced(const QString &text)
{
    static const std::pair<QLatin1String, QChar> entities[] = {{QLatin1String("&amp;"), QLatin1Char('&')},
                                                               {QLatin1String("&lt;"), QLatin1Char('<')},
                                                               {QLatin1String("&gt;"), QLatin1Char('>')},
                                                               {QLatin1String("&quot;"), QLatin1Char('"')},
                                                               {QLatin1String("&apos;"), QLatin1Char('\'')}};
    if (!text.contains(QLatin1Char('&')))
        return text;
    // One pass from left to right, so "&amp;lt;" stays the text "&lt;".
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto &[entity, character] : entities) {
                // Entities are tried in table order at each '&'. An unknown one, such as "&#39;",
                // copies the '&' and the scan goes on.
                if (QStringView(text).sliced(i).startsWith(entity)) {
                    result += character;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            result += text.at(i++);
    }
    return result;
}
