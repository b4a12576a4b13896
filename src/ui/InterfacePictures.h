#pragma once

#include <QPixmap>
#include <QString>

class FileLookup;

// The pictures of the window's furniture (backgrounds, logo frames, flags, jokers, the picture under the
// result hiders). Each is opened by its bare file name from the current directory, whatever the case of
// the name on disk; when the file is not there, the picture the setup program writes under that name is
// drawn (pictures/Pictures.h) and scaled to the size asked, so the window never shows a hole. On a screen
// of more than one pixel per point (its device pixel ratio, `dpr`), a picture the program knows how to
// draw is drawn again with that many pixels, so that it stays sharp; the file, which holds the same
// picture with one pixel per point, would be scaled up.
namespace InterfacePictures {

// The picture file of the current directory named `name`, or a null pixmap.
QPixmap load(FileLookup& files, const QString& name);
// The picture file at `path`, or a null pixmap. Only a regular file is opened: a FIFO or a device in
// the resource tree must not hold the window.
QPixmap loadFile(const QString& path);
// The picture the setup program writes as `name` (any interface picture), drawn at `size` points with
// `dpr` pixels to the point.
QPixmap draw(const QString& name, QSize size, qreal dpr = 1.0);
// The picture file named `name`, or, when it is missing, the same picture drawn at `size`; either at its
// size in points, with `dpr` pixels to the point.
QPixmap loadOrDraw(FileLookup& files, const QString& name, QSize size, qreal dpr = 1.0);
// The same picture fitted into `size` points, its proportions kept, with `dpr` pixels to the point.
QPixmap fitted(FileLookup& files, const QString& name, QSize size, qreal dpr = 1.0);

// Background choice 1 … 6: its marble file name ("Marbre blanc.bmp" …); empty for 7 and other values.
QString marbleFile(int choix);

// Flag of a language code ("CH" … "GB"), drawn.
QPixmap drawFlag(const QString& code, QSize size, qreal dpr = 1.0);

// The picture the result hiders uncover, drawn.
QPixmap drawResultPicture(QSize size, qreal dpr = 1.0);

} // namespace InterfacePictures
