/*
 * Builds the EntryInfo shown for a selected catalogue node: facts, note, IDE version warning, file
 * date, documentation links and picture indexes. It also opens documentation, web links and
 * project folders through the platform shell. DescribeEntry does the main work. It stops early for
 * a null node (hasNode stays false) and for a heading (isEntry stays false). Otherwise it reads
 * the node's TDataInfo and checks the file system next to the project file.
 */
#include "catalogue/EntryInfo.h"

#include "catalogue/CatalogueEditing.h"
#include "catalogue/CatalogueTree.h"
#include "catalogue/NodePath.h"
#include "ide/IdeVersions.h"
#include "platform/Platform.h"
#include "settings/Language.h"
#include "settings/SettingsKeys.h"
#include "shared/FileTools.h"
#include "shared/FormatSettings.h"
#include "shared/PathTools.h"
#include "shared/TextFields.h"
#include "shared/TextTrim.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{

const QChar Tab = QLatin1Char('\t');
const QChar Quote = QLatin1Char('"');

QString quoted(const QString &text)
{
    // Inner quotes are not escaped; WebLinkOf rejects links that contain any.
    return Quote + text + Quote;
}

bool isNetworkPath(const QString &path)
{
    return path.startsWith(QLatin1String("\\\\"));
}

bool fileExists(const QString &path)
{
    // Folders do not count as files, and an empty path is rejected without asking the file system.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// 0 when equal or when neither is known: older (17) when the entry's IDE comes before the current
// one in the list of Delphi names, an unknown entry IDE counting as the oldest; newer (16) after it.
int versionWarning(const QString &devVersion, const QString &currentIDE)
{
    const QString names = QString(DelphiVersionNames);
    const int entryIndex = FieldIndex(QLatin1Char(','), names, devVersion);
    const int currentIndex = FieldIndex(QLatin1Char(','), names, currentIDE);
    // Equal indexes give 0 and no warning.
    if (entryIndex < currentIndex)
        return 17;
    if (currentIndex < entryIndex)
        return 16;
    return 0;
}

// The file whose date stands for the project: the .dproj (.lpi for Lazarus) beside it when there is
// one, the project file itself otherwise.
QString dateFileOf(const TDataInfo &info)
{
    // This is an exact match, while DescribeEntry's `lazarus` flag uses contains.
    const bool lcl = info.FrameWork == QLatin1String("LCL");
    const QString candidate = ChangeFileExt(info.ProjFile, lcl ? QStringLiteral(".lpi") : QStringLiteral(".dproj"));
    return fileExists(candidate) ? candidate : info.ProjFile;
}

void describeDocumentation(const QString &projFile, EntryInfo &entry)
{
    const QString folder = AddBackslash(ExtractFilePath(projFile));
    if (folder.isEmpty())
        return;
    const QString docu = folder + QStringLiteral("DOCU");
    if (!QFileInfo(docu).isDir())
        return;
    const QString baseName = ExtractFileName(ChangeFileExt(projFile, QString()));
    // For a project named App the files looked for are DOCU/HTML/index.htm,
    // DOCU/FOLIO/App_DOC.Folio and DOCU/PDF/App_DOC.pdf, each joined with PathDelim.
    const QString sep = QString(PathDelim);
    const QString html = docu + sep + QStringLiteral("HTML") + sep + QStringLiteral("index.htm");
    const QString folio = docu + sep + QStringLiteral("FOLIO") + sep + baseName + QStringLiteral("_DOC.Folio");
    const QString pdf = docu + sep + QStringLiteral("PDF") + sep + baseName + QStringLiteral("_DOC.pdf");
    // Each link is set only when its file exists, so a missing one keeps its previous value.
    if (fileExists(html))
        entry.htmlLink = html;
    if (fileExists(folio))
        entry.folioLink = folio;
    if (fileExists(pdf))
        entry.pdfLink = pdf;
    // The caption heads the browsable documentation; a PDF alone goes without it.
    entry.docuCaptionVisible = !entry.htmlLink.isEmpty() || !entry.folioLink.isEmpty();
}

int delphiNameIndex(const QStringList &names, const QString &name)
{
    // The first name that matches regardless of case wins; no match gives -1.
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QString FactLabel(FactLabelKind kind)
{
    // The enum value is used directly as the index into FactLabelSources.
    return QCoreApplication::translate(FactLabelContext, FactLabelSources[int(kind)]);
}

QString EntryDateText(const QString &file, DateStyle style)
{
    const QDateTime date = GetFileDate(file);
    if (style == DateStyle::System)
        return FormatDateTime(SystemFormat().ShortDateFormat, date, SystemFormat());
    // Any style other than System uses the fixed pattern with the German format settings.
    return FormatDateTime(QStringLiteral("dd.mm.yyyy"), date, GermanFormat());
}

EntryInfo DescribeEntry(const CatalogueNode *node, const QString &treeName, const QStringList &delphiIdeNames,
                        const QString &currentIDE)
{
    EntryInfo entry;
    if (!node)
        return entry;
    entry.hasNode = true;
    // The path and tree name are filled in for headings too.
    entry.nodePath = NodePath(node);
    entry.treeName = treeName;

    const TDataInfo *info = node->data();
    if (!info)
        return entry; // a heading: nothing to show, not even its name

    entry.isEntry = true;
    entry.projectName = node->text();
    entry.devVersion = info->DevVersion;
    // Each fact is a label and a value separated by a tab; the FrameWork label is the only one not
    // translated.
    entry.facts = {FactLabel(FactLabelKind::ProjectName) + Tab + node->text(),
                   FactLabel(FactLabelKind::DevelopedWith) + Tab + info->DevVersion,
                   QStringLiteral("FrameWork: ") + Tab + info->FrameWork,
                   FactLabel(FactLabelKind::ProjectFile) + Tab + info->ProjFile};
    entry.note = info->note();

    entry.lazarus = info->FrameWork.contains(QLatin1String("LCL"));
    entry.openInIdeCaption = OpenInEntryIdeCaption(info->FrameWork, info->DevVersion, &entry.openInIdeImage);
    // Only Delphi entries are compared with the current IDE.
    if (!entry.lazarus)
        entry.warningPicture = versionWarning(info->DevVersion, currentIDE);

    // Only trees whose name contains TVProj get a date. Paths starting with two backslashes are
    // never checked, so they get neither a date nor the red mark.
    if (treeName.contains(QLatin1String("TVProj")) && !isNetworkPath(info->ProjFile)) {
        if (fileExists(info->ProjFile))
            entry.dateText = EntryDateText(dateFileOf(*info), uiDateStyle());
        else
            entry.factsRed = true;
    }

    // The documentation is looked up in every tree, whether or not the project file exists.
    describeDocumentation(info->ProjFile, entry);

    if (info->hasPicture())
        entry.picture = info->TI->image();
    // Lower-casing makes the .groupproj test case-insensitive.
    entry.projectGroupPicture = info->ProjFile.toLower().contains(QLatin1String(".groupproj"));

    // Exact match, so a FrameWork that only contains LCL gets no version warning, yet takes the
    // Delphi index here.
    entry.lazarusFramework = info->FrameWork == QLatin1String("LCL");
    if (entry.lazarusFramework)
        entry.lazarusPictureIndex = QStringView(info->DevVersion).mid(8, 2) == QLatin1String("0.") ? 1 : 0;
    else
        entry.delphiPictureIndex = delphiNameIndex(delphiIdeNames, info->DevVersion);
    return entry;
}

bool OpenDocuHtml(const QString &path)
{
    // The HTML path is passed unquoted, while the PDF path below is quoted.
    return Platform::current().shell().open(path);
}

bool OpenDocuFolio(const QString &path)
{
    // The second argument is the quoted Folio path followed by index.htm.
    return Platform::current().shell().open(QStringLiteral("Pagewise.exe"),
                                            quoted(path) + QStringLiteral(" index.htm"));
}

bool OpenDocuPdf(const QString &path)
{
    return Platform::current().shell().open(quoted(path));
}

QString WebLinkOf(const QString &selection)
{
    const QString text = TrimControls(selection);
    const QString lower = text.toLower();
    // The first test looks for http or www anywhere in the text; the prefix is checked only after
    // the character test.
    if (!lower.contains(QLatin1String("http")) && !lower.contains(QLatin1String("www")))
        return {};
    // One address only: blanks or quotes inside would let a note smuggle further words to the shell.
    for (const QChar c : text)
        if (c.unicode() <= 0x20 || c == Quote)
            return {};
    if (lower.startsWith(QLatin1String("http://")) || lower.startsWith(QLatin1String("https://")))
        return text;
    if (lower.startsWith(QLatin1String("www.")))
        return QStringLiteral("http://") + text;
    return {};
}

bool OpenWebLink(const QString &selection)
{
    const QString link = WebLinkOf(selection);
    // An empty link short-circuits, so the shell is not called and the result is false.
    return !link.isEmpty() && Platform::current().shell().open(quoted(link));
}

ShowFolderResult ShowFolderCommand(const TDataInfo &info, const QString &fileManager)
{
    ShowFolderResult result;
    const QString folder = ExtractFilePath(info.ProjFile);
    // A project file without a folder part returns the result with its default outcome and no
    // message.
    if (folder.isEmpty())
        return result;
    if (!QFileInfo(folder).isDir()) {
        result.outcome = ShowFolderResult::Outcome::FolderMissing;
        result.message = QStringLiteral("Verzeichnis ") + folder + QStringLiteral(" existiert nicht!");
        return result;
    }
    ShowInFileManager(folder, fileManager);
    // The outcome depends only on whether a file manager was configured, not on what
    // ShowInFileManager did.
    result.outcome = fileManager.isEmpty() ? ShowFolderResult::Outcome::FolderOpened
                                           : ShowFolderResult::Outcome::FileManagerStarted;
    return result;
}

ShowFolderResult ShowFolderCommand(const TDataInfo &info)
{
    // The file manager comes from the FileMan setting; an empty setting gives the FolderOpened
    // outcome.
    return ShowFolderCommand(info, readSetting(SettingsKeys::FileMan));
}
