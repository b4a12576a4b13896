#include "ResourceNames.h"

#include "EmojiSvg.h"
#include "StrokeExtraction.h"
#include "audio/Sons.h"
#include "core/Session.h"
#include "games/Drapeaux.h"
#include "games/GameBoard.h" // completes Drapeaux.h
#include "games/Jeux.h"
#include "games/Resultat.h"
#include "pictures/Pictures.h"
#include "store/Locations.h"
#include "text/Caracteres.h"
#include "writing/StrokeLibrary.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ResourceNames {

QStringList interfacePictures()
{
    // Backgrounds of the main window, one per "Couleur de fond" entry.
    QStringList names;
    for (const char16_t* marble : Pictures::kMarbleFiles)
        names << QString::fromUtf16(marble);
    // The main window's logo, one turn in six frames.
    for (int i = 0; i <= 5; ++i)
        names << u"LOGOT%1.BMP"_s.arg(i);
    // The splash window's logo, swinging forth and back.
    for (int i = 1; i <= 6; ++i)
        names << u"LOGODem%1.BMP"_s.arg(i);
    // Flags beside the game rows and in the user choice.
    for (const char16_t* code : CorpusLangues::kCodes)
        names << Drapeaux::imageDrapeau(QString::fromUtf16(code));
    // Larger flags of the closing, About, wizard and view windows.
    names << u"DrapeauC.BMP"_s << u"DrapeauD.BMP"_s << u"DrapeauE.BMP"_s << u"DrapeauF.BMP"_s << u"DrapeauG.BMP"_s;
    // The three joker sets: clover, seahorse, shell; two pictures each.
    for (int set = 1; set <= 3; ++set) {
        const auto [first, second] = Resultat::FichiersJocker(set);
        names << first << second;
    }
    // The alarm clock, armed and disarmed.
    names << u"TIMER1.BMP"_s << u"TIMER2.BMP"_s << u"TIMER3.BMP"_s << u"TIMER4.BMP"_s << u"TIMER1D.BMP"_s
          << u"TIMER2D.BMP"_s << u"TIMER3D.BMP"_s;
    // The talking head of the voice help and the presentation: rest, four mouths, a blink.
    for (int i = 1; i <= 9; ++i)
        names << u"papote%1.BMP"_s.arg(i);
    // The animated bar of the system information window.
    for (int i = 0; i <= 5; ++i)
        names << u"Bar%1.BMP"_s.arg(i);
    return names;
}

QStringList voices()
{
    // Rules of the eight games, said at each new game and by "Répéter règles".
    QStringList names;
    for (const JeuInfo& jeu : listeDesJeux())
        names << jeu.voix;
    return names
        + QStringList {
            // Explanations of the voice help.
            u"AideDRP.WAV"_s,
            u"AideCLA.WAV"_s,
            u"AideCfJe.WAV"_s,
            u"AideJOK.WAV"_s,
            u"AideALE.WAV"_s,
            u"AideUTI.WAV"_s,
            u"AideTIM.WAV"_s,
            u"AideMSE.WAV"_s,
            u"AideCFj.WAV"_s,
            u"AideCFla.WAV"_s,
            u"AideCFte.WAV"_s,
            u"AideCFas.WAV"_s,
            u"AideVOI.WAV"_s,
            u"AideENT.WAV"_s,
            u"AideREC.WAV"_s,
            u"AideHOR.WAV"_s,
            u"AideBtpa.WAV"_s,
            u"AideLOG.WAV"_s,
            u"AideRES.WAV"_s,
            u"AideCAR.WAV"_s,
            u"AideICO.WAV"_s,
            u"AideBAR.WAV"_s,
            // The spoken presentation of the program.
            u"presentation.wav"_s,
            // Prompts of the screen-less mode.
            u"Mse0.wav"_s,
            u"Mse1.wav"_s,
            u"Mse2.wav"_s,
            u"Mse3.wav"_s,
            u"Mse4.wav"_s,
            u"Mse5.wav"_s,
            u"MseAIDE1.wav"_s,
            u"MseAIDE2.wav"_s,
            u"MseAIDE3.wav"_s,
            u"Mseaide0.wav"_s,
            u"MseBRAVO.wav"_s,
            u"Mse1LG1.wav"_s,
            u"Mse1LG2.wav"_s,
            u"Mse1fr.wav"_s,
            u"Mse1ch.wav"_s,
            u"Mse1gb.wav"_s,
            u"Mse1dl.wav"_s,
            u"Mse1Es.wav"_s,
            u"Mse1ChA.wav"_s,
            u"Mse1DlA.wav"_s,
            u"Mse1EsA.wav"_s,
            u"Mse1FrA.wav"_s,
            u"Mse1GbA.wav"_s,
            u"Mse1LG1c.wav"_s,
            u"Mse1LG2c.wav"_s,
            // The probe of the installation medium, a short spoken file of its own.
            QString::fromUtf16(kProbe),
        };
}

QStringList effects()
{
    return {u"clak1.wav"_s, u"clack.WAV"_s, u"Reveil.wav"_s};
}

QStringList bareNames()
{
    return interfacePictures() + voices() + effects();
}

namespace {
// The program's resource directories under a root of ".", so that paths made there are relative.
const Session& layout()
{
    static const Session session = [] {
        Session s;
        ChargementDesChemins(s, u"."_s);
        return s;
    }();
    return session;
}
} // namespace

QStringList directories()
{
    const Session& s = layout();
    QStringList dirs {s.RepSonsCH,     s.RepSonsDL, s.RepSonsES, s.RepSonsFR,    s.RepSonsGB,
                      s.RepCaracteres, s.RepImages, s.RepAide,   s.RepRessources};
    for (QString& d : dirs)
        d = QDir::cleanPath(d);
    return dirs << QFileInfo(QString::fromUtf16(kProbe)).path() << QString::fromUtf16(StrokeLibrary::kDirectory);
}

QString characterDir()
{
    return QDir::cleanPath(layout().RepCaracteres);
}

QString imageDir()
{
    return QDir::cleanPath(layout().RepImages);
}

QString textSoundPath(const QString& code, int num)
{
    return QDir::cleanPath(CheminSonTexte(layout(), code, num));
}

QString characterPicturePath(int num)
{
    return QDir::cleanPath(FichierCaractere(layout(), num));
}

QString imagePath(int num)
{
    return imageDir() + u"/Img%1.BMP"_s.arg(num, 3, 10, QChar(u'0'));
}

QString imageDrawingPath(int num)
{
    return imageDir() + u"/Img%1.svg"_s.arg(num, 3, 10, QChar(u'0'));
}

QString emojiNoticePath()
{
    return imageDir() + u'/' + QString::fromUtf16(EmojiSvg::kNoticeName);
}

QStringList expectedFiles(const QList<CorpusText>& texts, bool strokes, bool emojiDrawings)
{
    QStringList files = bareNames();
    if (strokes)
        files << StrokeExtraction::paths();
    bool drawings = false;
    files << QString::fromUtf16(kCorpus) << characterPicturePath(0);
    for (const CorpusText& t : texts) {
        for (const char16_t* code : CorpusLangues::kCodes)
            files << textSoundPath(QString::fromUtf16(code), t.num);
        files << characterPicturePath(t.num);
        if (t.image > 0)
            files << imagePath(t.num);
        if (emojiDrawings && t.image > 0 && t.imageFile.isEmpty() && !t.emoji.isEmpty()) {
            files << imageDrawingPath(t.num);
            drawings = true;
        }
    }
    if (drawings)
        files << emojiNoticePath();
    return files;
}

} // namespace ResourceNames
