#include "pictures/Pictures.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <QSvgRenderer>

#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

namespace {
// Rice paper: warm white with faint fibres, the same on every character picture.
void drawPaper(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(0xF7, 0xF0, 0xDC));
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    QPen fibre(QColor(0xC8, 0xB8, 0x90, 40), 1.0);
    p.setPen(fibre);
    for (int i = 0; i < r.width() * r.height() / 90; ++i) {
        const QPointF a(r.left() + u(rng) * r.width(), r.top() + u(rng) * r.height());
        const double angle = u(rng) * 6.283;
        const double length = 2.0 + u(rng) * 5.0;
        p.drawLine(a, a + QPointF(std::cos(angle) * length, std::sin(angle) * length));
    }
}

// The squared guide of a calligraphy cell: a thin red frame and dashed centre lines.
void drawCellGuide(QPainter& p, const QRectF& cell)
{
    const QRectF box = cell.adjusted(4, 3, -4, -3);
    p.setPen(QPen(QColor(0xC0, 0x39, 0x2B, 110), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    QPen dash(QColor(0xC0, 0x39, 0x2B, 70), 1.0, Qt::DashLine);
    p.setPen(dash);
    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
}
} // namespace

namespace Pictures {

QImage characters(const QString& hanzi, const PictureFonts& fonts)
{
    QImage image(kCharacterWidth, kCharacterHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPaper(p, image.rect());
    const double rowHeight = double(kCharacterHeight) / kCharacterRows;
    for (int row = 0; row < kCharacterRows; ++row)
        drawCellGuide(p, QRectF(0, row * rowHeight, kCharacterWidth, rowHeight));

    QFont font(fonts.cjk);
    font.setPixelSize(int(rowHeight * 0.8));
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(QColor(0x1A, 0x17, 0x14));
    const QStringList words = hanzi.split(u' ', Qt::SkipEmptyParts);
    int row = 0;
    for (qsizetype w = 0; w < words.size(); ++w) {
        const QList<uint> chars = words[w].toUcs4();
        for (uint c : chars) {
            if (row >= kCharacterRows)
                break;
            const QRectF cell(0, row * rowHeight, kCharacterWidth, rowHeight);
            p.drawText(cell, Qt::AlignCenter, QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
            ++row;
        }
        // A short ink stroke at the right edge between two words, so that the words can be told apart.
        if (w + 1 < words.size() && row < kCharacterRows) {
            p.setPen(QPen(QColor(0x8A, 0x2A, 0x1E, 160), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(kCharacterWidth - 9, row * rowHeight - 4),
                       QPointF(kCharacterWidth - 9, row * rowHeight + 4));
            p.setPen(QColor(0x1A, 0x17, 0x14));
        }
    }
    if (words.isEmpty()) {
        // The neutral picture: an empty sheet with a small red seal at its foot.
        const QRectF seal(kCharacterWidth / 2.0 - 14, kCharacterHeight - rowHeight / 2 - 14, 28, 28);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xB0, 0x2A, 0x1E, 200));
        p.drawRoundedRect(seal, 4, 4);
        QFont sealFont(fonts.cjk);
        sealFont.setPixelSize(20);
        sealFont.setWeight(QFont::Bold);
        p.setFont(sealFont);
        p.setPen(QColor(0xF7, 0xF0, 0xDC));
        p.drawText(seal, Qt::AlignCenter, u"文"_s);
    }
    return image;
}

namespace {
// The picture game's frame: a soft light backdrop, lighter at the centre, framed by a thin gold line. At
// any size the frame is the 400 × 300 one scaled, so that every size shows the same picture.
QImage imageBackdrop(QSize size = {kImageWidth, kImageHeight})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size.width()) / kImageWidth, double(size.height()) / kImageHeight);
    const QRectF frame(0, 0, kImageWidth, kImageHeight);
    QRadialGradient glow(frame.center(), kImageWidth * 0.62);
    glow.setColorAt(0.0, QColor(0xFF, 0xFD, 0xF6));
    glow.setColorAt(0.7, QColor(0xF1, 0xE9, 0xD4));
    glow.setColorAt(1.0, QColor(0xDD, 0xD0, 0xB0));
    p.fillRect(frame, glow);
    p.setPen(QPen(QColor(0xB8, 0x8A, 0x2E), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(1.5, 1.5, -1.5, -1.5));
    return image;
}

// Where a picture of the proportions of `shown` stands in the 400 × 300 frame (centred, 70 % of its
// width or 78 % of its height), its soft shadow drawn under it.
QRectF placeOnShadow(QPainter& p, QSizeF shown)
{
    const double scale = std::min(kImageWidth * 0.7 / shown.width(), kImageHeight * 0.78 / shown.height());
    const QSizeF size(shown.width() * scale, shown.height() * scale);
    const QRectF target(QPointF((kImageWidth - size.width()) / 2, (kImageHeight - size.height()) / 2), size);
    const QPointF foot(target.center().x(), target.bottom() - 2);
    QRadialGradient shadow(foot, size.width() * 0.45);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 60));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(foot);
    p.scale(1.0, 0.18);
    p.translate(-foot);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(foot, size.width() * 0.45, size.width() * 0.45);
    p.restore();
    return target;
}

// The bounds of the pixels an image draws (alpha above a trace), or an empty rectangle.
QRect drawnBounds(const QImage& image)
{
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right >= left && bottom >= top ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}
} // namespace

QImage framedImage(const QImage& picture)
{
    QImage image = imageBackdrop();
    if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Inside the gold line, whole, its proportions kept.
        constexpr double kInner = 6.0;
        const double scale
            = std::min((kImageWidth - 2 * kInner) / picture.width(), (kImageHeight - 2 * kInner) / picture.height());
        const QSizeF size(picture.width() * scale, picture.height() * scale);
        p.drawImage(QRectF(QPointF((kImageWidth - size.width()) / 2, (kImageHeight - size.height()) / 2), size),
                    picture);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage emojiImage(const QString& emojiText, const PictureFonts& fonts)
{
    // The colour font draws a lone pictograph in colour anyway; followed by the emoji presentation
    // selector it draws nothing at all. The selector stays inside joined sequences, which need it.
    QString emoji = emojiText;
    if (!emoji.contains(QChar(0x200D)))
        emoji.remove(QChar(0xFE0F));
    QImage image = imageBackdrop();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Colour emoji fonts hold bitmaps of one size: draw at that size, then scale to fill the frame.
    QFont font(fonts.emoji);
    font.setPixelSize(128);
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(emoji);
    QImage glyph(int(std::ceil(bounds.width())) + 8, int(std::ceil(bounds.height())) + 8,
                 QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter g(&glyph);
        g.setFont(font);
        g.drawText(QPointF(4 - bounds.left(), 4 - bounds.top()), emoji);
    }
    // Cropped to the drawn pixels so that the emoji is centred on what it shows.
    if (const QRect drawn = drawnBounds(glyph); !drawn.isEmpty()) {
        const QImage shown = glyph.copy(drawn);
        p.drawImage(placeOnShadow(p, shown.size()), shown);
    }
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage svgEmojiImage(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    // What the drawing covers of its view box, found on a small rendering: the emoji is then drawn from
    // its vector source straight into its place, centred on what it shows, at the size asked.
    const QRectF box = renderer.viewBoxF();
    if (box.isEmpty())
        return {};
    constexpr int kProbe = 256;
    const QSize probeSize = box.size().scaled(kProbe, kProbe, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    QImage probe(probeSize, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter g(&probe);
        renderer.render(&g);
    }
    const QRect drawn = drawnBounds(probe);
    if (drawn.isEmpty())
        return {};
    const double unitX = box.width() / probeSize.width();
    const double unitY = box.height() / probeSize.height();
    renderer.setViewBox(QRectF(box.left() + drawn.left() * unitX, box.top() + drawn.top() * unitY,
                               (drawn.width() + 1) * unitX, (drawn.height() + 1) * unitY));

    QImage image = imageBackdrop(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size.width()) / kImageWidth, double(size.height()) / kImageHeight);
    renderer.render(&p, placeOnShadow(p, renderer.viewBoxF().size()));
    p.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray toBmp(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

} // namespace Pictures
