/*
 * Reads a .dproj's build settings line by line for the details page and exports them as a Pascal
 * unit. CollectDetails walks DetailKeywords, finds each keyword's platform items (group openings),
 * then per item the build type and the values, all through the tag scans. ValidateValue and its
 * helpers resolve a value against the project folder with a ProjectFileFinder made per call, so
 * nothing is cached between values. ExportSettingsText turns the collected details into unit text
 * and WriteSettingsUnit stores it.
 */
#include "projects/ProjectDetails.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "projects/Project.h"
#include "projects/ProjectFileFinder.h"
#include "projects/ProjectPaths.h"
#include "projects/ProjectTagScans.h"
#include "shared/PathTools.h"
#include "shared/TextTrim.h"

#include <QFileInfo>

namespace
{

const QString ReferenceKeyword = QStringLiteral("<DCCReference>");
const QString ItemGroupMark = QStringLiteral("<ItemGroup>");
// The opening of a conditional property group up to its condition's first quote.
const QString ConditionMark = QStringLiteral("<PropertyGroup Condition=\"");
constexpr qsizetype MaxItemLength = 1000;

// For these two keywords the exported unit writes one value per line; every other keyword gets its
// values joined on one line.
bool listsEachValue(const QString &keyword)
{
    return keyword == QLatin1String("<VerInfo_Keys>") || keyword == ReferenceKeyword;
}

// The ";"-separated fields of a value text: "a;b;" has two, "" none.
QStringList fieldsOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Example: "a;;b;" splits into a, empty, b, empty; only the trailing empty field is removed,
    // so the empty middle one stays.
    QStringList fields = text.split(QLatin1Char(';'));
    if (text.endsWith(QLatin1Char(';')))
        fields.removeLast();
    return fields;
}

// The place a written name stands for: a drive or network path as this machine reaches it, anything
// else from the project's folder (not from this program's working folder).
QString existingPlace(const QString &value, const QString &projPath)
{
    QString name = value;
    while (name.size() > 1 && (name.endsWith(QLatin1Char('\\')) || name.endsWith(QLatin1Char('/'))))
        name.chop(1);
    if (name.isEmpty())
        return {};
    ProjectFileFinder finder;
    // Absolute forms: a drive letter, a network path starting with two backslashes, or a root
    // path.
    if (hasDriveLetter(name) || name.startsWith(QLatin1String("\\\\")) || name.startsWith(QLatin1Char('/')))
        return finder.existing(HostPathOfWrittenName(name));
    if (projPath.isEmpty())
        return {};
    TProject project;
    project.Path = projPath;
    return FindProjFile(name, project, finder);
}

} // namespace

const QStringList &DetailKeywords()
{
    static const QStringList keywords{QStringLiteral("<DCC_UnitSearchPath>"),  QStringLiteral("<DCC_DcuOutput>"),
                                      QStringLiteral("<DCC_ObjOutput>"),       QStringLiteral("<DCC_ExeOutput>"),
                                      QStringLiteral("<DCC_Define>"),          QStringLiteral("<DCC_ResourcePath>"),
                                      QStringLiteral("<DCC_ObjPath>"),         QStringLiteral("<DCC_IncludePath>"),
                                      QStringLiteral("<AppDPIAwarenessMode>"), QStringLiteral("<Manifest_File>"),
                                      QStringLiteral("<VerInfo_Keys>"),        ReferenceKeyword};
    return keywords;
}

QStringList PlatformItems(const QStringList &lines, const QString &keyword)
{
    // The heads come back as one string with entries separated by character 1; references take
    // every item-group opening, other keywords the conditional property groups that hold them.
    const QString heads = keyword == ReferenceKeyword ? GetItemGroupHeads(lines, ItemGroupMark, ItemGroupMark)
                                                      : GetPropertyGroupHeads(lines, ConditionMark, keyword);
    QStringList items;
    for (const QString &head : heads.split(QChar(1), Qt::SkipEmptyParts)) {
        const qsizetype quote = head.indexOf(QLatin1Char('"'));
        // Example: the head <PropertyGroup Condition="'$(Base_Win32)'!=''"> yields the item
        // '$(Base_Win32)'!=''">. A head without any quote is kept whole.
        items.append(quote < 0 ? head : head.mid(quote + 1, MaxItemLength));
    }
    return items;
}

QString PlatformItemShown(const QString &item)
{
    QString shown = item;
    // Traced on '$(Base_Win32)'!=''">: removing '$ gives (Base_Win32)'!=''">, removing '!='' gives
    // (Base_Win32)">, removing "> leaves (Base_Win32).
    shown.remove(QStringLiteral("'$"));
    shown.remove(QStringLiteral("'!=''"));
    shown.remove(QStringLiteral("\">"));
    return TrimControls(shown);
}

QString PlatformItemHead(const QString &item)
{
    const qsizetype open = item.indexOf(QLatin1Char('('));
    // The closing parenthesis is searched from the opening one; without such a pair the drawn text
    // is returned, otherwise the result includes both parentheses.
    const qsizetype close = open < 0 ? -1 : item.indexOf(QLatin1Char(')'), open);
    if (close < 0)
        return PlatformItemShown(item);
    return item.mid(open, close - open + 1);
}

QStringList DetailValues(const QStringList &lines, const QString &keyword, const QString &item)
{
    QStringList values;
    if (keyword == ReferenceKeyword) {
        // Reference values are read from item groups through the Include attribute, and only they
        // have XML entities replaced; the item does not narrow this search.
        const QString mark = QStringLiteral("<DCCReference Include=\"");
        for (const QString &field : fieldsOf(GetItemValues(lines, ItemGroupMark, mark)))
            values.append(XmlEntitiesReplaced(TrimControls(field)));
    } else {
        // ConditionMark + item rebuilds the start of the group's opening line, since the item is
        // the text after its first quote; BuildTypeOf uses the same mark.
        for (const QString &field : fieldsOf(GetGroupValue(lines, ConditionMark + item, keyword)))
            values.append(TrimControls(field));
    }
    return values;
}

QString BuildTypeOf(const QStringList &lines, const QString &keyword, const QString &item)
{
    const QString mark = keyword == ReferenceKeyword ? ItemGroupMark : ConditionMark + item;
    return TrimControls(GetGroupValue(lines, mark, QStringLiteral("<BT_BuildType>")));
}

bool CanValidate(const QString &keyword)
{
    const QString lower = keyword.toLower();
    // Matches the keywords holding paths or output folders (unit search, DCU, object, exe,
    // resource, object and include paths) plus references; defines, DPI mode, manifest and version
    // keys stay unchecked.
    return lower.contains(QLatin1String("output")) || lower.contains(QLatin1String("path")) ||
           keyword == ReferenceKeyword;
}

QString ValueFile(const QString &value, const QString &projPath)
{
    const QString place = existingPlace(value, projPath);
    return !place.isEmpty() && QFileInfo(place).isFile() ? place : QString();
}

QString ValueFolder(const QString &value, const QString &projPath)
{
    const QString place = existingPlace(value, projPath);
    return !place.isEmpty() && QFileInfo(place).isDir() ? place : QString();
}

QString ValidateValue(const QString &keyword, const QString &value, const QString &projPath)
{
    const QString ok = QStringLiteral("ok");
    const QString missing = QStringLiteral("( ! )");
    if (keyword == ReferenceKeyword)
        return ValueFile(value, projPath).isEmpty() ? missing : ok;
    // A macro cannot be resolved here, so such a value gets "-" without touching the disk.
    if (value.contains(QLatin1Char('$')))
        return QStringLiteral("-");
    return ValueFolder(value, projPath).isEmpty() ? missing : ok;
}

QString JoinValues(const QStringList &values)
{
    QString joined;
    for (const QString &value : values)
        joined = joined.isEmpty() ? value : joined + QLatin1Char(';') + value;
    return joined;
}

QList<DetailKeyword> CollectDetails(const QStringList &lines)
{
    QList<DetailKeyword> details;
    for (const QString &keyword : DetailKeywords()) {
        DetailKeyword entry{keyword, {}};
        for (const QString &item : PlatformItems(lines, keyword))
            entry.groups.append(
                {item, PlatformItemShown(item), BuildTypeOf(lines, keyword, item), DetailValues(lines, keyword, item)});
        details.append(entry);
    }
    return details;
}

QString SettingsUnitBaseName(const QString &projectFile)
{
    const QString name = ExtractFileName(projectFile);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Example: a project file App.dpr gives App_Quarn_Config in the same folder; only the last dot
    // counts, so a.b.dpr gives a.b_Quarn_Config.
    return AddBackslash(ExtractFilePath(projectFile)) + (dot < 0 ? name : name.left(dot)) +
           QStringLiteral("_Quarn_Config");
}

QString ExportSettingsText(const QStringList &lines, const QString &unitName)
{
    // The unit's frame: each keyword with groups becomes a procedure in the implementation part,
    // its values inside a (* *) block so they stay plain text; <DCC_Define> becomes the procedure
    // DCC_Define.
    QStringList out{QStringLiteral("Unit ") + unitName + QLatin1Char(';'),
                    QString(),
                    QStringLiteral("Interface"),
                    QString(),
                    QStringLiteral("Implementation"),
                    QString(),
                    QString()};
    for (const DetailKeyword &entry : CollectDetails(lines)) {
        if (entry.groups.isEmpty())
            continue;
        QString name = entry.keyword;
        name.remove(QLatin1Char('<'));
        name.remove(QLatin1Char('>'));
        out << QStringLiteral("// ") + QString(86, QLatin1Char('='))
            << QStringLiteral("Procedure ") + name + QLatin1Char(';') << QStringLiteral("Begin")
            << QStringLiteral("  (*");
        for (const DetailGroup &group : entry.groups) {
            // Each group is headed by its parenthesised part, e.g. (Base_Win32), with its values
            // below the dashed line.
            out << QString() << QStringLiteral("  ") + PlatformItemHead(group.item)
                << QStringLiteral("  ") + QString(19, QLatin1Char('-'));
            if (listsEachValue(entry.keyword)) {
                for (const QString &value : group.values)
                    out << QStringLiteral("  ") + value;
            } else {
                out << QStringLiteral("  ") + JoinValues(group.values);
            }
        }
        out << QString() << QStringLiteral("  *)") << QStringLiteral("end;") << QString();
    }
    out << QStringLiteral("end;");
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool WriteSettingsUnit(const QString &path, const QString &text, QString *error)
{
    bool ascii = true;
    // Any character from 0x80 up makes the text non-ASCII; pure ASCII text has the same bytes in
    // UTF-8, so it needs no mark.
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    QByteArray data = text.toUtf8();
    if (!ascii)
        data.prepend("\xEF\xBB\xBF");
    return writeFileAtomically(path, data, error);
}
