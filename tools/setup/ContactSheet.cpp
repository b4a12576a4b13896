/*
 * Builds one image of labelled thumbnails from a resource tree's pictures, to look them over.
 * compose loads the interface pictures (marble backgrounds apart), a spaced sample of the
 * character pictures and every picture-game image, reduces each to fit, and records in `missing`
 * any that cannot be found or read. The sections go to layOut twice: first without a painter, to
 * measure the sheet's height, then with a painter on an image of that height. The two passes must
 * therefore step through the same positions.
 */
#include "ContactSheet.h"

#include "ResourceNames.h"
#include "core/FileLookup.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Tiles wrap to a new row when they would cross the right margin of this fixed width.
constexpr int kSheetWidth = 1800;
constexpr int kMargin = 16;
constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr int kTitleHeight = 34;

struct Tile
{
    QString label;
    QImage picture; // already at the size shown
};

struct Section
{
    QString title;
    QList<Tile> tiles;
};

// Only reduces: a picture that already fits is returned as it is. A larger one is scaled with its
// aspect kept, e.g. 680×510 with limits 340×255 becomes 340×255.
QImage fitted(const QImage& image, int maxWidth, int maxHeight)
{
    if (image.width() <= maxWidth && image.height() <= maxHeight)
        return image;
    return image.scaled(maxWidth, maxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Lays the tiles of each section out in rows, left to right; returns the height used, and draws
// when a painter is given.
int layOut(const QList<Section>& sections, QPainter* p)
{
    QFont titleFont(u"DejaVu Sans"_s);
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    QFont labelFont(u"DejaVu Sans"_s);
    labelFont.setPixelSize(11);
    const QFontMetrics labelMetrics(labelFont);
    int y = kMargin;
    for (const Section& s : sections) {
        if (p) {
            p->setFont(titleFont);
            p->setPen(QColor(0x1F, 0x3B, 0x73));
            p->drawText(QRect(kMargin, y, kSheetWidth - 2 * kMargin, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                        s.title);
            p->setPen(QPen(QColor(0xD4, 0xA9, 0x3C), 2));
            p->drawLine(kMargin, y + kTitleHeight - 2, kSheetWidth - kMargin, y + kTitleHeight - 2);
        }
        y += kTitleHeight + kGap;
        int x = kMargin;
        int rowHeight = 0;
        for (const Tile& t : s.tiles) {
            // A tile is as wide as the wider of its picture and its label, the label counting for
            // at most 160 px. A 40 px picture with a 200 px label takes 160 px.
            const int w = std::max(t.picture.width(), std::min(labelMetrics.horizontalAdvance(t.label), 160));
            // Wraps only when the tile is not first in its row, so a tile wider than the sheet
            // still gets a row of its own instead of wrapping forever.
            if (x > kMargin && x + w > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (p) {
                // A checked frame shows where a picture ends on a background of the same colour.
                const QRect frame(x + (w - t.picture.width()) / 2, y, t.picture.width(), t.picture.height());
                p->drawImage(frame.topLeft(), t.picture);
                p->setPen(QColor(0, 0, 0, 50));
                p->setBrush(Qt::NoBrush);
                // The frame is drawn one pixel above and left of the picture, so its top and left
                // edges lie outside it.
                p->drawRect(frame.adjusted(-1, -1, 0, 0));
                p->setFont(labelFont);
                p->setPen(QColor(0x22, 0x22, 0x2A));
                // The label may spread kGap/2 into the gaps on each side and is elided in the
                // middle to that width, so neighbouring labels do not overlap.
                p->drawText(QRect(x - kGap / 2, y + t.picture.height() + 2, w + kGap, kLabelHeight),
                            Qt::AlignHCenter | Qt::AlignTop,
                            labelMetrics.elidedText(t.label, Qt::ElideMiddle, w + kGap));
            }
            x += w + kGap;
            // A row is as tall as its tallest picture plus the label and 4 px of spacing.
            rowHeight = std::max(rowHeight, t.picture.height() + kLabelHeight + 4);
        }
        // After a section's last row, a double gap comes before the next title.
        y += rowHeight + 2 * kGap;
    }
    // The painter only draws and never moves `y`, so the measuring pass returns the height the
    // drawing pass fills.
    return y + kMargin;
}
} // namespace

namespace ContactSheet {

Result compose(const QString& root, int characterSample)
{
    Result result;
    FileLookup files;
    // Resolves the path under `root` through FileLookup. Both a path not found and a file that
    // does not decode give a null image and are listed in `missing`. Returns whether the picture
    // can be shown.
    const auto load = [&](const QString& path, QImage* image) {
        const QString found = files.find(QDir(root).filePath(path));
        *image = found.isEmpty() ? QImage() : QImage(found);
        if (image->isNull())
            result.missing << path;
        return !image->isNull();
    };

    QList<Section> sections;
    Section marble {u"Fonds"_s, {}};
    Section ui {u"Images d'interface"_s, {}};
    for (const QString& name : ResourceNames::interfacePictures()) {
        QImage image;
        if (!load(name, &image))
            continue;
        // Names beginning with "Marbre" go to the backgrounds section with a larger limit than the
        // other interface pictures.
        if (name.startsWith(u"Marbre"_s))
            marble.tiles << Tile {name, fitted(image, 340, 255)};
        else
            ui.tiles << Tile {name, fitted(image, 240, 240)};
    }
    sections << marble << ui;

    // Character pictures: the neutral one, then texts at even steps through the numbers present.
    const QStringList characterFiles = QDir(QDir(root).filePath(ResourceNames::characterDir()))
                                           .entryList({u"*.BMP"_s, u"*.bmp"_s}, QDir::Files, QDir::Name);
    Section characters {
        u"Caractères (échantillon de %1 sur %2)"_s.arg(std::min<qsizetype>(characterSample, characterFiles.size()))
            .arg(characterFiles.size()),
        {}};
    // When there are no more files than the sample size, the first files are taken in order.
    // Otherwise indices spread evenly from the first to the last name, e.g. 100 files and a sample
    // of 24 give at = i × 99 / 23: 0, 4, 8, … 99.
    for (int i = 0; i < characterSample && !characterFiles.isEmpty(); ++i) {
        const qsizetype at = characterFiles.size() <= characterSample
            ? i
            : qsizetype(double(i) * double(characterFiles.size() - 1) / double(characterSample - 1));
        if (at >= characterFiles.size())
            break;
        QImage image;
        const QString path = ResourceNames::characterDir() + u'/' + characterFiles[at];
        // Character pictures are shown at their own size, not reduced.
        if (load(path, &image))
            characters.tiles << Tile {characterFiles[at], image};
    }
    sections << characters;

    const QStringList imageFiles = QDir(QDir(root).filePath(ResourceNames::imageDir()))
                                       .entryList({u"*.BMP"_s, u"*.bmp"_s}, QDir::Files, QDir::Name);
    Section images {u"Images du jeu Image (%1)"_s.arg(imageFiles.size()), {}};
    for (const QString& name : imageFiles) {
        QImage image;
        if (load(ResourceNames::imageDir() + u'/' + name, &image))
            images.tiles << Tile {name, fitted(image, 128, 96)};
    }
    sections << images;

    // Measuring pass: no painter, only the height.
    const int height = layOut(sections, nullptr);
    // The sheet is filled with the background colour before anything is drawn on it.
    result.sheet = QImage(kSheetWidth, height, QImage::Format_RGB32);
    result.sheet.fill(QColor(0xFA, 0xF8, 0xF2));
    QPainter p(&result.sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawing pass, with the same sections and therefore the same layout as the measuring pass.
    layOut(sections, &p);
    return result;
}

} // namespace ContactSheet
