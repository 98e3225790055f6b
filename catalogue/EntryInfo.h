#pragma once

#include "settings/Language.h"

#include <QImage>
#include <QString>
#include <QStringList>

class CatalogueNode;
class TDataInfo;

// What the information view shows for one node, worked out without any window.
struct EntryInfo {
    bool hasNode = false;  // false: nothing selected; only the date is cleared
    bool isEntry = false;  // false for a heading (no record) or no node
    QString nodePath;      // NodePath of the node (LastSelectedProjNodeText)
    QString treeName;      // the list it belongs to (LastSelectedTV)
    QString projectName;   // lbProjName
    QStringList facts;     // the four lines of mPData
    QString note;          // mPInfo, with CR LF line breaks
    QString devVersion;    // lbDelphiVer2 and imgDev's hint
    bool factsRed = false; // the project file is missing
    QString dateText;      // lbDate; empty when not shown
    // The version warning button: 0 hidden, 17 "warning_orange" (older Delphi), 16 "warning_red" (newer).
    int warningPicture = 0;
    bool lazarus = false;     // FrameWork contains "LCL"
    QString openInIdeCaption; // the context-menu command, with "( DevVersion )"
    int openInIdeImage = 10;  // 10 Delphi, 11 Lazarus
    // The IDE picture: pb1's tag (-1 none), or the Lazarus picture (imgDev) when `lazarusFramework`.
    bool lazarusFramework = false; // FrameWork is exactly "LCL"
    int delphiPictureIndex = -1;
    int lazarusPictureIndex = 0;      // 1 for the Lazarus 0.x versions, else 0
    QImage picture;                   // imgProj: the entry's own picture; null when it has none
    bool projectGroupPicture = false; // ProjFile names a .groupproj: imgProj shows the group picture
    // Documentation links: empty when hidden.
    QString htmlLink, folioLink, pdfLink;
    bool docuCaptionVisible = false;
};

// Works out the view of `node` in the list named `treeName`. `delphiIdeNames` are the names of the
// Delphi IDE menu's entries; `currentIDE` is the IDE the catalogue is kept for.
EntryInfo DescribeEntry(const CatalogueNode *node, const QString &treeName, const QStringList &delphiIdeNames,
                        const QString &currentIDE);

// The labels of the facts, in the program's language ("FrameWork: " is the same in both).
enum class FactLabelKind { ProjectName, DevelopedWith, ProjectFile };
inline constexpr const char *FactLabelContext = "EntryInfo";
inline constexpr const char *FactLabelSources[] = {QT_TRANSLATE_NOOP("EntryInfo", "Projekt-Name: "),
                                                   QT_TRANSLATE_NOOP("EntryInfo", "Entwickelt mit: "),
                                                   QT_TRANSLATE_NOOP("EntryInfo", "Projektdatei: ")};
QString FactLabel(FactLabelKind kind);
// lbDate's text: the file's date as "dd.mm.yyyy", or in the system's short format.
QString EntryDateText(const QString &file, DateStyle style);

// The documentation links, started through the shell: the HTML page opened, the help file shown by
// "Pagewise.exe", the PDF opened. False when the shell could start nothing.
bool OpenDocuHtml(const QString &path);
bool OpenDocuFolio(const QString &path);
bool OpenDocuPdf(const QString &path);

// The web address in a selected text of the note: the text without surrounding blanks and control
// characters when it starts with "http://" or "https://", with "http://" put before a text starting
// with "www."; empty for anything else (no file or program is ever started from a note).
QString WebLinkOf(const QString &selection);
// Opens WebLinkOf(selection), quoted, when there is one. False when there is none or nothing opened.
bool OpenWebLink(const QString &selection);

// The show-folder command of the project lists.
struct ShowFolderResult {
    enum class Outcome {
        Nothing,            // the entry names no folder
        FileManagerStarted, // the configured file manager was started with the folder
        FolderOpened,       // the folder was opened by the desktop
        FolderMissing,      // `message` tells the user
    };
    Outcome outcome = Outcome::Nothing;
    QString message; // "Verzeichnis <F> existiert nicht!", shown in both languages as it is
};
// Opens the folder of the entry's project file, in `fileManager` when that is not empty.
ShowFolderResult ShowFolderCommand(const TDataInfo &info, const QString &fileManager);
// The same with the file manager of the setting "FileMan".
ShowFolderResult ShowFolderCommand(const TDataInfo &info);
