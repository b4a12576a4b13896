#include "ui/InterfacePictures.h"

#include "core/FileLookup.h"
#include "pictures/Pictures.h"

#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

using namespace Qt::StringLiterals;

// The picture the setup program writes as `name`, drawn here because the file is missing or holds too few
// pixels, at the size asked. Drawn once per name and size (a marble takes a while); the windows ask again
// at every tick of the logo.
QPixmap InterfacePictures::draw(const QString& name, QSize size, qreal dpr)
{
    static QHash<QString, QImage> pictures;
    static QHash<QString, QImage> scaled;
    const QString key = u"%1|%2x%3|%4"_s.arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    auto it = scaled.constFind(key);
    if (it == scaled.constEnd()) {
        auto picture = pictures.constFind(name);
        if (picture == pictures.constEnd())
            picture = pictures.insert(name, Pictures::interfacePicture(name, PictureFonts()));
        QImage image = *picture;
        if (!image.isNull() && !size.isEmpty()) {
            const QSize pixels = (QSizeF(size) * dpr).toSize();
            if (dpr > 1.0 && !Pictures::isMarble(name)) {
                // Drawn with at least as many pixels as shown, then brought to the size exactly.
                const double scale
                    = std::max(double(pixels.width()) / picture->width(), double(pixels.height()) / picture->height());
                image = Pictures::interfacePicture(name, PictureFonts(), scale);
                image.setDevicePixelRatio(1.0);
            }
            if (image.size() != pixels)
                image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            image.setDevicePixelRatio(dpr);
        }
        it = scaled.insert(key, image);
    }
    return QPixmap::fromImage(*it);
}

namespace InterfacePictures {

QPixmap load(FileLookup& files, const QString& name)
{
    const QString path = files.find(QDir::current().absoluteFilePath(name));
    if (path.isEmpty())
        return {};
    return loadFile(path);
}

QPixmap loadFile(const QString& path)
{
    // Far above any picture of the program.
    constexpr qint64 kLargestPicture = 64LL * 1024 * 1024;
    QByteArray bytes;
    QPixmap pm;
    if (LitFichierRegulier(path, kLargestPicture, &bytes) == Lecture::Ok)
        pm.loadFromData(bytes);
    return pm;
}

QPixmap loadOrDraw(FileLookup& files, const QString& name, QSize size, qreal dpr)
{
    const QPixmap pm = load(files, name);
    if (pm.isNull())
        return draw(name, size, dpr);
    if (dpr <= 1.0)
        return pm;
    const QPixmap sharp = draw(name, pm.size(), dpr);
    if (!sharp.isNull())
        return sharp;
    // A picture the program does not draw: its file, scaled.
    QPixmap scaled = pm.scaled((QSizeF(pm.size()) * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

QPixmap fitted(FileLookup& files, const QString& name, QSize size, qreal dpr)
{
    const QPixmap pm = loadOrDraw(files, name, size);
    if (pm.isNull() || size.isEmpty())
        return pm;
    const QSize shown = pm.size().scaled(size, Qt::KeepAspectRatio);
    if (dpr > 1.0) {
        const QPixmap sharp = draw(name, shown, dpr);
        if (!sharp.isNull())
            return sharp;
    }
    QPixmap scaled = pm.scaled((QSizeF(shown) * dpr).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

QString marbleFile(int choix)
{
    if (choix < 1 || choix > 6)
        return {};
    return QString::fromUtf16(Pictures::kMarbleFiles[std::size_t(choix - 1)]);
}

QPixmap drawFlag(const QString& code, QSize size, qreal dpr)
{
    return draw(u"D%1.BMP"_s.arg(code.toUpper()), size, dpr);
}

QPixmap drawResultPicture(QSize size, qreal dpr)
{
    QPixmap pm((QSizeF(size) * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // A sunrise over the sea: the reward the learner uncovers as the score grows.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xff, 0x9a, 0x3c));
    sky.setColorAt(0.6, QColor(0xff, 0xe0, 0x8a));
    sky.setColorAt(0.61, QColor(0x2b, 0x7b, 0xc0));
    sky.setColorAt(1, QColor(0x12, 0x3f, 0x7a));
    p.fillRect(QRectF(0, 0, w, h), sky);
    QRadialGradient sun(QPointF(w / 2, h * 0.6), w * 0.3);
    sun.setColorAt(0, QColor(0xff, 0xff, 0xe0));
    sun.setColorAt(0.7, QColor(0xff, 0xd2, 0x3f));
    sun.setColorAt(1, QColor(0xff, 0xb0, 0x30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawPie(QRectF(w * 0.2, h * 0.3, w * 0.6, w * 0.6), 0, 180 * 16);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 120), 1.5));
    for (int i = 1; i <= 4; ++i)
        p.drawLine(QPointF(w * (0.5 - 0.1 * i), h * (0.62 + 0.08 * i)),
                   QPointF(w * (0.5 + 0.1 * i), h * (0.62 + 0.08 * i)));
    return pm;
}

} // namespace InterfacePictures
