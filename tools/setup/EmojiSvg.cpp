/*
 * Finds, reads and checks the emoji drawings of an installed npm package folder. packageVersion
 * reads package.json and accepts it only under the expected package name. fault turns an absent
 * package or another version than the pinned one into a message for the learner. fileName and read
 * map an emoji to the package's file name and load that SVG, falling back to a name without
 * selectors. notice builds the licence text written beside the pictures. Every file is read with a
 * size cap.
 */
#include "EmojiSvg.h"

#include "core/FileLookup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace EmojiSvg {

namespace {
// An emoji's drawing is a few kilobytes; the largest is far below this.
constexpr qint64 kMaxDrawingBytes = 256 * 1024;
// Zero-width joiner: an emoji holding it joins several pictures into one.
constexpr QChar kJoiner(0x200D);
// Emoji presentation selector, which the package's file names mostly leave out.
constexpr QChar kPresentation(0xFE0F);

// Each code point, in lower-case hexadecimal without leading zeros, joined by '-'. U+1F415 gives
// "1f415.svg".
QString hexName(const QString& sequence)
{
    QStringList points;
    for (uint c : sequence.toUcs4())
        points << QString::number(c, 16);
    return points.join(u'-') + u".svg"_s;
}
} // namespace

QString packageVersion(const QString& packageDir)
{
    QByteArray bytes;
    // package.json is read up to 64 KiB; any failure to read it gives an empty version.
    if (LitFichierRegulier(JoinPath(packageDir, u"package.json"_s), 64 * 1024, &bytes) != Lecture::Ok)
        return {};
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    // A package.json of another package counts as no package at all.
    if (o.value(u"name"_s).toString() != QString::fromUtf16(kPackage))
        return {};
    return o.value(u"version"_s).toString();
}

QString fault(const QString& packageDir)
{
    const QString version = packageVersion(packageDir);
    // An empty version means no package. A different version is a separate fault with its own
    // remedy. Only the pinned version gives no fault.
    if (version.isEmpty())
        return u"dessins des emoji (paquet npm %1) introuvables dans %2 : lancez scripts/install-deps.sh"_s.arg(
            QString::fromUtf16(kPackage), packageDir);
    if (version != QString::fromUtf16(kVersion))
        return u"%1 : paquet %2 %3 installé, version %4 attendue : lancez scripts/install-npm.sh"_s.arg(
            packageDir, QString::fromUtf16(kPackage), version, QString::fromUtf16(kVersion));
    return {};
}

QString fileName(const QString& emoji)
{
    // Joined sequences keep their selectors, since the package names them with them; any other
    // emoji loses them.
    return hexName(emoji.contains(kJoiner) ? emoji : QString(emoji).remove(kPresentation));
}

QString read(const QString& packageDir, const QString& emoji, QByteArray* svg)
{
    const QString name = fileName(emoji);
    // A joined sequence the package names without its selectors is taken under that name.
    const QString bare = hexName(QString(emoji).remove(kPresentation));
    // The bare name is tried only when the first file is missing, not on another read error, and
    // only when it differs from the first name.
    Lecture lu = LitFichierRegulier(JoinPath(packageDir, name), kMaxDrawingBytes, svg);
    if (lu == Lecture::Missing && bare != name)
        lu = LitFichierRegulier(JoinPath(packageDir, bare), kMaxDrawingBytes, svg);
    if (lu != Lecture::Ok)
        return u"fichier %1 du paquet %2 : %3"_s.arg(name, QString::fromUtf16(kPackage),
                                                     RaisonLecture(lu, kMaxDrawingBytes));
    // A file read in full must still parse as SVG. `svg` keeps the bytes read even when it does
    // not.
    if (!QSvgRenderer(*svg).isValid())
        return u"fichier %1 du paquet %2 : dessin SVG illisible"_s.arg(name, QString::fromUtf16(kPackage));
    return {};
}

QByteArray notice(const QString& packageDir)
{
    QByteArray licence;
    // Without a readable licence file the notice is empty, and making it then fails as a file with
    // nothing to write.
    if (LitFichierRegulier(JoinPath(packageDir, u"license"_s), 64 * 1024, &licence) != Lecture::Ok)
        return {};
    // The notice in French, then in English as the licence itself is.
    const QString french
        = u"Les images du jeu Image (Img*.BMP, Img*.svg) sont dessinées d'après les emoji de Twemoji.\n"_s;
    const QString english
        = u"The pictures of the picture game (Img*.BMP, Img*.svg) are drawn from the Twemoji emoji.\n"
          u"\n"
          u"Twemoji graphics: Copyright 2019 Twitter, Inc and other contributors; Copyright 2024 jdecked\n"
          u"and other contributors. Licensed under CC-BY 4.0: https://creativecommons.org/licenses/by/4.0/\n"
          u"(its text is in the copyright file Vocarelle ships: /usr/share/doc/vocarelle/copyright).\n"
          u"\n"
          u"The SVG files come from the npm package %1 %2, under this licence:\n"
          u"\n"_s.arg(QString::fromUtf16(kPackage), packageVersion(packageDir));
    // The French and English texts, then the package's licence bytes as they are.
    return (french + english).toUtf8() + licence;
}

} // namespace EmojiSvg
