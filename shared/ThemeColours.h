#pragma once

#include <QColor>
#include <QList>
#include <QPalette>

#include <optional>

// Every fixed colour the windows draw with, each in a light and a dark form. The light forms are the
// program's designed colours; the dark forms keep their hue (or take the palette's matching role) and
// stay readable on a dark background. Which form is used follows the palette: a dark window colour
// means the dark form. Drawn pictures (icons, badges) keep their own colours in both looks.
enum class ThemeColour {
    AlertText,       // red: warnings, missing files, "today"
    BlueText,        // blue: "yesterday" in the file lists
    FuchsiaText,     // fuchsia: "the day before" in the file lists, "yesterday" in the IDE project lists
    GreenText,       // green: "the day before" in the IDE project lists
    NoteText,        // navy: the text of the note window
    SecondaryText,   // grey: the second line of the big file list
    BannerBack,      // head of the input dialog (16051942) and the About box's bottom panel
    NoteBannerBack,  // head of the simple input form (14811135)
    BannerText,      // text on both heads and on the bottom panel
    AboutBack,       // the About box
    AboutText,       // text of the About box
    AboutTitle,      // the program's name in the About box
    PictureBack,     // the box behind a thumbnail
    PictureFrame,    // the line round a thumbnail's box
    StatusIndicator, // the thin red line under the main window's short tool bar
};

// What a colour is for: text must be readable on its ground, a surface must not glare in the dark
// look, a mark is a line or area without text.
enum class ThemeUse { Text, Surface, Mark };

struct ThemeColourEntry {
    ThemeColour colour;
    const char *name;
    ThemeUse use;
    QColor light;
    QColor dark;                                     // used when darkRole is NoRole
    QPalette::ColorRole darkRole = QPalette::NoRole; // the palette's own colour in the dark look
    // The surface a text is drawn on; without one it is drawn on the palette's Base and Window.
    std::optional<ThemeColour> ground = std::nullopt;
};

const QList<ThemeColourEntry> &themeColourTable();

// True when the palette's window colour is dark.
bool isDarkPalette(const QPalette &palette);

// The colour in the form that suits `palette`.
QColor themeColour(ThemeColour colour, const QPalette &palette);
// The colour in the form that suits the application's palette.
QColor themeColour(ThemeColour colour);

// The contrast ratio of two colours by their relative luminance: 1 (same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// The dark look's palette ("Carbon"): dark grey windows, near-black fields, light grey text.
QPalette carbonPalette();
