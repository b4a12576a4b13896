#pragma once

#include <QPixmap>
#include <QString>

class FileLookup;

// The pictures of the window's furniture (backgrounds, logo frames, flags, jokers, the picture under the
// result hiders). Each is opened by its bare file name from the current directory, whatever the case of
// the name on disk; when the file is not there, the picture the setup program writes under that name is
// drawn (core/pictures/Pictures.h) and scaled to the size asked, so the window never shows a hole.
namespace InterfacePictures {

// The picture file of the current directory named `name`, or a null pixmap.
QPixmap load(FileLookup& files, const QString& name);

// Background choice 1 … 6: its marble file name ("Marbre blanc.bmp" …); empty for 7 and other values.
QString marbleFile(int choix);
// A marble tile for background 1 … 6, drawn.
QPixmap drawMarble(int choix, QSize size);

// Logo frame 0 … 5 ("LOGOT0.BMP" …), drawn: the program's emblem turned by a sixth of a turn per frame.
QPixmap drawLogo(int frame, QSize size);
// Frame 1 … 6 of the splash window's swinging logo ("LOGODem1.BMP" …), drawn.
QPixmap drawSplashLogo(int image, QSize size);

// Flag of a language code ("CH" … "GB"), drawn.
QPixmap drawFlag(const QString& code, QSize size);

// Joker picture `which` (1 or 2) of set 1 "Trèfle", 2 "Hippocampe", 3 "Coquillage", drawn.
QPixmap drawJoker(int set, int which, QSize size);

// The picture the result hiders uncover, drawn.
QPixmap drawResultPicture(QSize size);

} // namespace InterfacePictures
