#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The favourites groups of the IDE welcome-page plug-in "wuppdi", kept in its INI file
// ("wuppdiwp.ini"): [general] favoritecount = G; groups [favorite0] ... [favorite<G-1>], each with
// itemcount = M, Name (default "Gruppe") and the file paths item0 ... item<M-1>, written as Windows
// paths. Section and key numbers are decimal without leading zeros.
struct WuppdiGroup {
    QString name;
    QStringList items; // as written, in number order; items that are missing are left out
};

// The groups in number order, read with the settings reader's rules (UTF-8, else Windows-1252;
// UTF-16 with its byte-order mark; names ignoring case, the first of duplicates). A group whose
// section is missing is left out. Counts are trusted only as upper bounds of the numbers found, so
// a count of 2147483647 costs no more than the sections and keys the file holds; a negative count
// gives nothing. A missing or unreadable file gives no groups.
QList<WuppdiGroup> ReadWuppdiFile(const QString &iniFile);
