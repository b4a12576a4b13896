#pragma once

#include "StrokeFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

// What a resource tree holds for the characters of texts 1 … count: a picture of each text's characters
// (Caracteres/CH001.Bmp …) and the stroke data of 书 alone (Traits/Traits.tsv), so that of the fixture
// texts' "书 马" the first can be written and the second cannot (tests linked with the windows only).
inline bool writeCharacterFiles(const QString& resources, int count)
{
    QImage picture(20, 240, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (!QDir(resources).mkpath(QStringLiteral("Caracteres")) || !QDir(resources).mkpath(QStringLiteral("Traits")))
        return false;
    for (int n = 1; n <= count; ++n) {
        if (!picture.save(resources + QStringLiteral("/Caracteres/CH%1.Bmp").arg(n, 3, 10, QChar(u'0')), "BMP"))
            return false;
    }
    QFile traits(resources + QStringLiteral("/Traits/Traits.tsv"));
    const QByteArray bytes = StrokeFixture::library({U'书'});
    return traits.open(QIODevice::WriteOnly) && traits.write(bytes) == bytes.size();
}
