#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The picture text of an entry: the image control in the form-file text format,
//
//   object TImage
//     Picture.Data = {
//       0954506E67496D61676589504E47...   (64 hex digits a line)
//       ...AE426082}
//   end
//
// with CR LF line ends. The bytes of Picture.Data are one length byte n, the n bytes of the graphic's
// class name, then the graphic's own data.

// The Picture.Data text of an image control holding `pictureData`; only that property is written.
QString PictureTextFromData(const QByteArray &pictureData);

// The bytes of the Picture.Data property; other properties (Left, Top, ...) are skipped. False when
// the property is missing, its block is not closed, holds anything but hex digits and white space,
// or has an odd number of digits.
bool PictureDataFromText(QStringView text, QByteArray &pictureData);

// Picture.Data bytes <-> graphic class name and the graphic's data (for "TBitmap" the BMP file,
// without the byte count that precedes it in Picture.Data).
QByteArray PictureDataFromGraphic(const QString &className, const QByteArray &graphicData);
// False when the bytes are too short or a "TBitmap" byte count does not fit.
bool GraphicFromPictureData(const QByteArray &pictureData, QString &className, QByteArray &graphicData);
