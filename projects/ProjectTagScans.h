#pragma once

#include <QString>
#include <QStringList>

// Line scans over Delphi project files (.dproj). Project files are XML, but they are read as text
// lines with plain, case-sensitive substring tests, never parsed.

// The text after `tag` up to the next "</" on the first line holding both `tag` and "</". At most
// 1255 characters after the tag are looked at; without a "</" among them the value is empty.
// For "<DCC_ExeOutput>" hits holding "$(Platform)\$(Config)" are passed over while later hits exist.
QString GetTagValue(const QStringList &Lines, const QString &Tag);
// The same over a whole project file.
class ProjectText;
QString GetTagValue(const ProjectText &text, const QString &Tag);

// From the first line holding `GroupMark` on, up to "</PropertyGroup>": the line holding `Tag`
// with the tag and its closing tag taken out and the XML entities replaced (XmlEntitiesReplaced).
QString GetGroupValue(const QStringList &Lines, const QString &GroupMark, const QString &Tag);
// The quoted values of the `ItemMark` lines in every item group opened by a `GroupMark` line,
// sorted ignoring case without duplicates, each followed by ";".
QString GetItemValues(const QStringList &Lines, const QString &GroupMark, const QString &ItemMark);
// The `GroupMark` lines whose item group holds an `ItemMark` line, sorted without duplicates,
// each followed by the character with code 1.
QString GetItemGroupHeads(const QStringList &Lines, const QString &GroupMark, const QString &ItemMark);
// The `GroupMark` lines once for every `Tag` line of their property group, in file order, each
// followed by the character with code 1.
QString GetPropertyGroupHeads(const QStringList &Lines, const QString &GroupMark, const QString &Tag);

// "&amp;", "&lt;", "&gt;", "&quot;" and "&apos;" replaced by their characters, in one pass.
QString XmlEntitiesReplaced(const QString &text);
