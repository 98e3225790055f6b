#pragma once

#include <QString>
#include <QStringList>

class CatalogueNode;

// What the information view shows for one node, worked out without any window.
struct EntryInfo {
    bool isEntry = false;          // false for a heading (no record) or no node
    QString projectName;           // lbProjName
    QStringList facts;             // the four lines of mPData
    QString note;                  // mPInfo, with CR LF line breaks
    QString devVersion;            // lbDelphiVer2 and imgDev's hint
    bool factsRed = false;         // the project file is missing
    QString dateText;              // lbDate; empty when not shown
    // The version warning button: 0 hidden, 17 "warning_orange" (older Delphi), 16 "warning_red" (newer).
    int warningPicture = 0;
    bool lazarus = false;          // FrameWork contains "LCL"
    QString openInIdeCaption;      // the context-menu command, with "( DevVersion )"
    int openInIdeImage = 10;       // 10 Delphi, 11 Lazarus
    // The IDE picture: pb1's tag (-1 none), or the Lazarus picture (imgDev) when `lazarusFramework`.
    bool lazarusFramework = false; // FrameWork is exactly "LCL"
    int delphiPictureIndex = -1;
    int lazarusPictureIndex = 0;
    bool projectGroupPicture = false; // ProjFile names a .groupproj
    // Documentation links: empty when hidden.
    QString htmlLink, folioLink, pdfLink;
    bool docuCaptionVisible = false;
};

// Works out the view of `node` in the list named `treeName`. `delphiIdeNames` are the names of the
// Delphi IDE menu's entries; `currentIDE` is the IDE the catalogue is kept for.
EntryInfo DescribeEntry(const CatalogueNode *node, const QString &treeName, const QStringList &delphiIdeNames,
                        const QString &currentIDE, bool english);
