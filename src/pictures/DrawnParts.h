#pragma once

#include "pictures/Pictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

// What the drawn interface pictures share, family by family (marble, flags, logo, jokers, clock, head,
// bar): one palette, the cream canvas, the gold plaque, and each family's pictures.
namespace Pictures::Drawn {
inline constexpr double kPi = 3.14159265358979323846;

// The palette every interface picture shares.
inline const QColor kNavy(0x1F, 0x3B, 0x73);
inline const QColor kNavyDark(0x0E, 0x22, 0x44);
inline const QColor kGold(0xD4, 0xA9, 0x3C);
inline const QColor kGoldDark(0x8E, 0x6A, 0x1C);
inline const QColor kCream(0xF6, 0xEF, 0xDF);
inline const QColor kInk(0x22, 0x22, 0x2A);

// A picture of that size on the cream field, with `scale` pixels for each of its points (its device
// pixel ratio): a painter on it draws in points.
QImage canvas(int w, int h, double scale);
void antialias(QPainter& p);
// The square plaque that carries small pictures on any background: a bevelled frame in gold around
// a field.
void drawPlaque(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);

// Marble background 0 … 5, in the order of kMarbleFiles.
QImage marble(int index);
// A small flat flag (beside the game rows), and a larger one waving on a gold pole.
QImage smallFlag(const QString& code, double scale);
QImage wavingFlag(const QString& code, double scale);
// The logo: frame n of its turn, and of its swing on the splash.
QImage logoTurn(int frame, const PictureFonts& fonts, double scale);
QImage logoSwing(int frame, const PictureFonts& fonts, double scale);
// Joker `which` (1, 2) of set 1 … 3: clover, seahorse, shell.
QImage joker(int set, int which, double scale);
// The alarm clock pictures of the timer windows, by their base name ("TIMER…").
QImage timer(const QString& name, double scale);
// Frame n of the talking head of the help windows.
QImage talkingHead(int frame, double scale);
// Frame n of the system information's bar.
QImage bar(int frame, double scale);
} // namespace Pictures::Drawn
