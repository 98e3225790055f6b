#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The program's own pictures: toolbar glyphs, menu images, link icons and the few pictures of the
// information view. Drawn at run time, so every size is sharp.
enum class ProgramPicture {
    ProgramIcon,  // the program's picture (About box, window icon)
    ProjectGroup, // a project group (.groupproj)
    LinkHtml,     // documentation links
    LinkFolio,
    LinkPdf,
    WarningOrange, // the entry was made with an older Delphi
    WarningRed,    // the entry was made with a newer Delphi
    OpenInDelphi,  // "Öffne in IDE" with a Delphi IDE, and context-menu image 10
    OpenInLazarus, // the same for Lazarus, and context-menu image 11
    OpenInEditor,
    Search,
    MainHeading, // also the tree picture of kind 0
    SubHeading,  // also the tree picture of kind 1
    Entry,       // also the tree picture of kind 2
    SubEntry,
    FromClipboard,
    EditEntry,
    RemoveEntry,
    SettingsMenu, // the menu button of the short bar
    ShowFolder,
    FilterSearch, // the clear button of a filter box while it is empty
    FilterClear,  // ... and while it holds text
    FilterAll,    // "In allen Listen filtern"
    RunProgram,
};

// The picture at `size` x `size` pixels (a clear background).
QImage programPicture(ProgramPicture picture, int size);
// Paints the picture into the square (0, 0, size, size) of any paint device (an SVG file, a printer).
void paintProgramPicture(QPainter &painter, ProgramPicture picture, int size);
// An icon with the picture at 16, 24 and 32 pixels.
QIcon programIcon(ProgramPicture picture);
// The window icon: the program's picture drawn at whatever size is asked (it scales), offered at
// every size a desktop asks for, 16 to 256 pixels.
QIcon programWindowIcon();
// The sizes the window icon offers.
QList<int> windowIconSizes();
