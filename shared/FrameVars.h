#pragma once

#include <QString>

class TPicDBObj;

// Program-wide values of the file list frame, settled on first use.

// The program's folder (with trailing separator) when the program may write there, else the
// per-user folder "orvane/QuarnPlugIn" of the XDG cache folder, made when missing.
QString FrameDataFolder();
// The write test of FrameDataFolder: a small INI file written into `folder` and deleted again.
bool FolderIsWritable(const QString &folder);
// The screen's vertical pixels per logical inch / 96; 1.0 without a screen.
double ScreenScale();
// round(value x ScreenScale()), halves to even.
int Scaled(double value);

// The one thumbnail store, none until MakePictureCacheDB; it lives until the program ends.
TPicDBObj *PictureCacheDB();
// Makes the store "PictureCache" in FrameDataFolder with thumbnails of 128 pixels, once.
TPicDBObj &MakePictureCacheDB();
// Drops the store, so the next MakePictureCacheDB makes it afresh (tests in their own folders).
void ForgetPictureCacheDB();
