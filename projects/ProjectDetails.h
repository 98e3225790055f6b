#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The build settings of a .dproj that the page "Details" shows, per keyword and per platform or
// build condition, their check against the disk and the settings unit exported from them. All of
// it works on the .dproj's lines (slProjXML) as text, never parsed as XML.

// The twelve keywords of the list, in order ("<DCC_UnitSearchPath>" ... "<DCCReference>").
const QStringList &DetailKeywords();

// The platform list of a keyword: for "<DCCReference>" every distinct item-group opening line, else
// the opening line of each conditional property group per line holding the keyword; each as the
// text after its first double quote (at most 1000 characters).
QStringList PlatformItems(const QStringList &lines, const QString &keyword);
// How the list draws an item: '$(Base_Win32)'!='' ... becomes (Base_Win32).
QString PlatformItemShown(const QString &item);
// The item's first parenthesised part, "(Base_Win32)"; the drawn text when it has none.
QString PlatformItemHead(const QString &item);

// The value rows of a keyword in one group, each trimmed, XML entities replaced.
QStringList DetailValues(const QStringList &lines, const QString &keyword, const QString &item);
// The group's <BT_BuildType>.
QString BuildTypeOf(const QStringList &lines, const QString &keyword, const QString &item);

// Whether "Validieren" can check a keyword's values: paths, output folders and referenced files.
bool CanValidate(const QString &keyword);
// The check mark of one value: for "<DCCReference>" "ok" when the file exists, else "( ! )"; for
// other keywords "-" for a value with an unresolved macro ("$"), "ok" for an existing folder, else
// "( ! )". A relative value is taken from the project's folder `projPath`.
QString ValidateValue(const QString &keyword, const QString &value, const QString &projPath);
// The existing file or folder a value names (relative to `projPath`); empty when there is none.
QString ValueFile(const QString &value, const QString &projPath);
QString ValueFolder(const QString &value, const QString &projPath);

// The values joined by ";", empty values before the first non-empty one left out.
QString JoinValues(const QStringList &values);

// One keyword with its groups as the page shows them.
struct DetailGroup {
    QString item;  // the platform list's item (the condition)
    QString shown; // as drawn
    QString buildType;
    QStringList values;
};
struct DetailKeyword {
    QString keyword;
    QList<DetailGroup> groups; // empty when no group sets the keyword
};
QList<DetailKeyword> CollectDetails(const QStringList &lines);

// The settings unit beside a project: its folder, the project file's name without extension and
// "_Quarn_Config", without ".pas".
QString SettingsUnitBaseName(const QString &projectFile);
// The unit's text, lines ended by CR LF.
QString ExportSettingsText(const QStringList &lines, const QString &unitName);
// Writes the unit through a temporary file that replaces the old one; plain ASCII when the text is
// ASCII, else UTF-8 with a byte-order mark (an IDE reads a file without one as ANSI). False on any
// failure, with the reason in `error`.
bool WriteSettingsUnit(const QString &path, const QString &text, QString *error = nullptr);
