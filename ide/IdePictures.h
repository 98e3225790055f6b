#pragma once

#include <QImage>
#include <QList>
#include <QString>

class QPainter;
class QPoint;

// Pictures of one size found by their position, as the IDE menus and lists draw them: the version
// index of a Delphi IDE is the position of its picture.
class IdeImageList
{
public:
    explicit IdeImageList(int size) : side(size) {}

    int size() const { return side; }
    int count() const { return int(pictures.size()); }
    // Pictures of another size are scaled to fit, keeping their shape, centred on a clear square.
    void add(const QImage &picture);
    // A null image when `index` is out of range.
    QImage picture(int index) const;
    // Draws picture `index` with its top-left corner at `topLeft`; nothing when out of range.
    void draw(QPainter &painter, const QPoint &topLeft, int index) const;
    void clear() { pictures.clear(); }

private:
    int side;
    QList<QImage> pictures;
};

// The picture of an IDE that is not installed: an empty dashed frame.
QImage placeholderIdePicture(int size);

// The two Lazarus pictures: 0 for the 0.x versions (grey), 1 for every later one (blue).
QImage lazarusPicture(int index, int size);

// The shell's icon of the file at `path` (a Windows program's own icon, else the desktop's icon for
// its type), small for sizes up to 16, else large; null when the file is missing, there is no icon
// or no GUI application is running.
QImage fileIconPicture(const QString &path, int size);

// Adds the icon of the file at `path` to `list`, small (16 pixels) or large (32 pixels). Adds
// nothing and returns false when fileIconPicture() has none.
bool AddFileIcon(IdeImageList &list, const QString &path, bool small);
