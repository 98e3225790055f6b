#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture control a project reader puts the project's icon into. It holds an icon file (ICO
// data), as the Windows image control held a "TIcon" graphic, or nothing.
struct ProjectIcon {
    QByteArray iconFile; // ICO file data; empty when the picture shows no icon
    QString source;      // where the icon came from: "exe" or "res"; empty when there is none

    bool isEmpty() const { return iconFile.isEmpty(); }
    void clear()
    {
        iconFile.clear();
        source.clear();
    }
};
