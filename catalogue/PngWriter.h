#pragma once

#include <QByteArray>
#include <QImage>

// Entry pictures are stored as small 24-bit PNG files (RGB, no alpha), written with libpng.

// The PNG file of `image` as 8-bit RGB; transparent parts are laid over white first. Empty for a
// null image or when libpng fails.
QByteArray EncodePng24(const QImage &image);

// `image` stretched to 32 x 32 pixels and drawn over white, as an RGB image.
QImage ScaleToEntryPicture(const QImage &image);
