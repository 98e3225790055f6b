// Writes the program's picture as the icon files of the hicolor theme: one SVG and a PNG for every
// size the window icon offers. Run at build time; the pictures are drawn by the program's own code,
// so the installed icon is the one its windows show.
//
//   quarn-icon-files FOLDER NAME   writes FOLDER/hicolor/scalable/apps/NAME.svg and
//                                  FOLDER/hicolor/SxS/apps/NAME.png

#include "shared/ProgramPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace
{

bool writeSvg(const QString &file, int size)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Quarn Manager"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintProgramPicture(painter, ProgramPicture::ProgramIcon, size);
    return painter.end();
}

bool makeFolder(const QString &folder)
{
    return QDir().mkpath(folder);
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: quarn-icon-files FOLDER NAME\n", stderr);
        return 1;
    }
    const QString root = arguments.at(1) + QStringLiteral("/hicolor/");
    const QString name = arguments.at(2);

    const QString scalable = root + QStringLiteral("scalable/apps/");
    if (!makeFolder(scalable) || !writeSvg(scalable + name + QStringLiteral(".svg"), 32)) {
        std::fprintf(stderr, "quarn-icon-files: cannot write %s\n", qPrintable(scalable));
        return 2;
    }
    for (int size : windowIconSizes()) {
        const QString folder = root + QStringLiteral("%1x%1/apps/").arg(size);
        const QString file = folder + name + QStringLiteral(".png");
        if (!makeFolder(folder) || !programPicture(ProgramPicture::ProgramIcon, size).save(file, "PNG")) {
            std::fprintf(stderr, "quarn-icon-files: cannot write %s\n", qPrintable(file));
            return 2;
        }
    }
    return 0;
}
