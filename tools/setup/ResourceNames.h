#pragma once

#include "store/CorpusSource.h"
#include "store/Locations.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every file name that Vocarelle opens in its resource tree, in one place: the interface pictures and
// sounds it opens by bare name from the resource root, and the naming of the files of the resource
// directories (text sounds, character pictures, images). The setup program makes exactly these files;
// its tests check the manifest of a built tree against this list.
namespace ResourceNames {

enum class Kind {
    TextSound, // a text spoken in one language
    CharacterPicture, // the Chinese characters of a text
    TextImage, // the picture of the picture game
    InterfacePicture, // backgrounds, logos, flags, jokers, timer, talking head, bar
    Voice, // French speech: rules, help, presentation, screen-less prompts, probe
    Effect, // click sounds and the alarm ring
    Corpus, // the corpus database
    StrokeData // the strokes of the characters, and their licence
};

// Interface pictures opened by bare name (spelt as the program spells them).
QStringList interfacePictures();
// Spoken files opened by bare name (rules, help explanations, presentation, screen-less prompts).
QStringList voices();
// Synthesised effects opened by bare name.
QStringList effects();
// All three lists together.
QStringList bareNames();

// The probe file that marks a copy of the tree as the installation medium.
inline constexpr const char16_t* kProbe = Fichiers::kSonde;
inline constexpr const char16_t* kCorpus = Fichiers::kTextes;

// Every directory of the tree, where the program looks for them (the probe's included).
QStringList directories();
// The directories of the character pictures ("Caracteres") and of the images ("Images").
QString characterDir();
QString imageDir();

// "SonsDl/DL007.Wav" for text 7 in German, where the program looks for it. Empty for an unknown code.
QString textSoundPath(const QString& code, int num);
// "Caracteres/CH007.BMP"; number 0 is the neutral picture.
QString characterPicturePath(int num);
// "Images/Img007.BMP".
QString imagePath(int num);
// "Images/Img007.svg": the emoji's drawing the program draws the image from at any size.
QString imageDrawingPath(int num);
// "Images/Twemoji-LICENCE.txt": the authors and licence of those drawings.
QString emojiNoticePath();

// Every path, relative to the root, that the program may open for this corpus: the bare names, the
// probe, the corpus database, the text sounds in five languages, the character pictures (and the
// neutral one) and the images of the texts that have one; with `strokes`, the characters' stroke data
// and its licence; with `emojiDrawings`, the drawing beside each image of an emoji and their licence.
QStringList expectedFiles(const QList<CorpusText>& texts, bool strokes = true, bool emojiDrawings = true);

} // namespace ResourceNames
