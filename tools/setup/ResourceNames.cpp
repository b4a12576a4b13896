#include "ResourceNames.h"

using namespace Qt::StringLiterals;

namespace ResourceNames {

QList<BareName> interfacePictures()
{
    constexpr Kind P = Kind::InterfacePicture;
    return {
        // Backgrounds of the main window, one per "Couleur de fond" entry.
        {u"Marbre blanc.bmp", P},
        {u"Marbre gris.bmp", P},
        {u"Marbre gris fonce.bmp", P},
        {u"Marbre rose.bmp", P},
        {u"Marbre jaune.bmp", P},
        {u"Marbre bleu.bmp", P},
        // The main window's logo, one turn in six frames.
        {u"LOGOT0.BMP", P},
        {u"LOGOT1.BMP", P},
        {u"LOGOT2.BMP", P},
        {u"LOGOT3.BMP", P},
        {u"LOGOT4.BMP", P},
        {u"LOGOT5.BMP", P},
        // The splash window's logo, swinging forth and back.
        {u"LOGODem1.BMP", P},
        {u"LOGODem2.BMP", P},
        {u"LOGODem3.BMP", P},
        {u"LOGODem4.BMP", P},
        {u"LOGODem5.BMP", P},
        {u"LOGODem6.BMP", P},
        // Flags beside the game rows and in the user choice.
        {u"DCH.BMP", P},
        {u"DDL.BMP", P},
        {u"DES.BMP", P},
        {u"DFR.BMP", P},
        {u"DGB.BMP", P},
        // Larger flags of the closing, About, wizard and view windows.
        {u"DrapeauC.BMP", P},
        {u"DrapeauD.BMP", P},
        {u"DrapeauE.BMP", P},
        {u"DrapeauF.BMP", P},
        {u"DrapeauG.BMP", P},
        // The three joker sets: clover, seahorse, shell; two pictures each.
        {u"Jocker1.BMP", P},
        {u"Jocker2.BMP", P},
        {u"Jocker11.BMP", P},
        {u"Jocker21.BMP", P},
        {u"Jocker12.BMP", P},
        {u"Jocker22.BMP", P},
        // The alarm clock, armed and disarmed.
        {u"TIMER1.BMP", P},
        {u"TIMER2.BMP", P},
        {u"TIMER3.BMP", P},
        {u"TIMER4.BMP", P},
        {u"TIMER1D.BMP", P},
        {u"TIMER2D.BMP", P},
        {u"TIMER3D.BMP", P},
        // The talking head of the voice help and the presentation: rest, four mouths, a blink.
        {u"papote1.BMP", P},
        {u"papote2.BMP", P},
        {u"papote3.BMP", P},
        {u"papote4.BMP", P},
        {u"papote5.BMP", P},
        {u"papote6.BMP", P},
        {u"papote7.BMP", P},
        {u"papote8.BMP", P},
        {u"papote9.BMP", P},
        // The animated bar of the system information window.
        {u"Bar0.BMP", P},
        {u"Bar1.BMP", P},
        {u"Bar2.BMP", P},
        {u"Bar3.BMP", P},
        {u"Bar4.BMP", P},
        {u"Bar5.BMP", P},
    };
}

QList<BareName> voices()
{
    constexpr Kind V = Kind::Voice;
    return {
        // Rules of the eight games, said at each new game and by "Répéter règles".
        {u"AidePE.WAV", V},
        {u"AideAN.WAV", V},
        {u"AideCH.WAV", V},
        {u"AideFO.WAV", V},
        {u"AideBR.WAV", V},
        {u"AidePU.WAV", V},
        {u"AideOU.WAV", V},
        {u"AideIM.WAV", V},
        // Explanations of the voice help.
        {u"AideDRP.WAV", V},
        {u"AideCLA.WAV", V},
        {u"AideCfJe.WAV", V},
        {u"AideJOK.WAV", V},
        {u"AideALE.WAV", V},
        {u"AideUTI.WAV", V},
        {u"AideTIM.WAV", V},
        {u"AideMSE.WAV", V},
        {u"AideCFj.WAV", V},
        {u"AideCFla.WAV", V},
        {u"AideCFte.WAV", V},
        {u"AideCFas.WAV", V},
        {u"AideVOI.WAV", V},
        {u"AideENT.WAV", V},
        {u"AideREC.WAV", V},
        {u"AideHOR.WAV", V},
        {u"AideBtpa.WAV", V},
        {u"AideLOG.WAV", V},
        {u"AideRES.WAV", V},
        {u"AideCAR.WAV", V},
        {u"AideICO.WAV", V},
        {u"AideBAR.WAV", V},
        // The spoken presentation of the program.
        {u"presentation.wav", V},
        // Prompts of the screen-less mode.
        {u"Mse0.wav", V},
        {u"Mse1.wav", V},
        {u"Mse2.wav", V},
        {u"Mse3.wav", V},
        {u"Mse4.wav", V},
        {u"Mse5.wav", V},
        {u"MseAIDE1.wav", V},
        {u"MseAIDE2.wav", V},
        {u"MseAIDE3.wav", V},
        {u"Mseaide0.wav", V},
        {u"MseBRAVO.wav", V},
        {u"Mse1LG1.wav", V},
        {u"Mse1LG2.wav", V},
        {u"Mse1fr.wav", V},
        {u"Mse1ch.wav", V},
        {u"Mse1gb.wav", V},
        {u"Mse1dl.wav", V},
        {u"Mse1Es.wav", V},
        {u"Mse1ChA.wav", V},
        {u"Mse1DlA.wav", V},
        {u"Mse1EsA.wav", V},
        {u"Mse1FrA.wav", V},
        {u"Mse1GbA.wav", V},
        {u"Mse1LG1c.wav", V},
        {u"Mse1LG2c.wav", V},
        // The probe of the installation medium, a short spoken file of its own.
        {kProbe, V},
    };
}

QList<BareName> effects()
{
    constexpr Kind E = Kind::Effect;
    return {{u"clak1.wav", E}, {u"clack.WAV", E}, {u"Reveil.wav", E}};
}

QList<BareName> bareNames()
{
    return interfacePictures() + voices() + effects();
}

QStringList directories()
{
    QStringList dirs;
    for (const char16_t* d : kSoundDirs)
        dirs << QString::fromUtf16(d);
    dirs << QString::fromUtf16(kCharacterDir) << QString::fromUtf16(kImageDir) << QString::fromUtf16(kHelpDir)
         << QString::fromUtf16(kOtherDir) << u"X25"_s;
    return dirs;
}

QString textSoundName(const QString& code, int num)
{
    return code.toUpper() + u"%1"_s.arg(num, 3, 10, QChar(u'0')) + u".Wav"_s;
}

QString textSoundPath(const QString& code, int num)
{
    const int i = CorpusLangues::index(code);
    if (i < 0)
        return {};
    return QString::fromUtf16(kSoundDirs[std::size_t(i)]) + u'/' + textSoundName(code, num);
}

QString characterPicturePath(int num)
{
    return QString::fromUtf16(kCharacterDir) + u"/CH%1.BMP"_s.arg(num, 3, 10, QChar(u'0'));
}

QString imagePath(int num)
{
    return QString::fromUtf16(kImageDir) + u"/Img%1.BMP"_s.arg(num, 3, 10, QChar(u'0'));
}

QStringList expectedFiles(const QList<CorpusText>& texts)
{
    QStringList files;
    for (const BareName& b : bareNames())
        files << QString::fromUtf16(b.name);
    files << QString::fromUtf16(kCorpus) << characterPicturePath(0);
    for (const CorpusText& t : texts) {
        for (const char16_t* code : CorpusLangues::kCodes)
            files << textSoundPath(QString::fromUtf16(code), t.num);
        files << characterPicturePath(t.num);
        if (t.image > 0)
            files << imagePath(t.num);
    }
    return files;
}

} // namespace ResourceNames
