#pragma once

#include <QCoreApplication>
#include <QString>

// The text the version warning button shows.
class VersionWarning
{
    Q_DECLARE_TR_FUNCTIONS(VersionWarning)

public:
    // Picture 17 (orange): the entry's project was made with an older Delphi than the current one;
    // otherwise (picture 16, red) with a newer one. Line breaks are CR LF.
    static QString text(int picture);
};
