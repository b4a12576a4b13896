/*
 * Plans and makes every file of a resource tree: the corpus database, text sounds, voices,
 * effects, pictures and stroke data. run first checks its sources: corpus texts, a teacher's
 * pictures, emoji drawings and voice scripts. It then lists each file as a Product with a recipe
 * digest, keeps those the manifest does not show as up to date, and links those a ready-made tree
 * holds under the same recipe. Next it checks that the voices, fonts and glyphs it needs exist.
 * The rest is made concurrently: speech on one thread, painted files in a pool, the corpus on the
 * calling thread. Each file is journaled as soon as it is made, and the manifest and completion
 * stamp are written at the end.
 */
#include "ResourceBuilder.h"

#include "Audio.h"
#include "Effects.h"
#include "EmojiSvg.h"
#include "Manifest.h"
#include "Speaker.h"
#include "StrokeExtraction.h"
#include "VoiceScripts.h"
#include "store/CorpusCompiler.h"
#include "store/CorpusSource.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QSaveFile>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <thread>

using namespace Qt::StringLiterals;
using ResourceNames::Kind;

namespace {
// Bumped when the way sounds are spoken or shaped changes.
constexpr int kSpeechVersion = 1;

// Which worker makes a product: the speech thread, the painting pool, or the corpus compiler on
// the calling thread.
enum class Engine { Speech, Painter, Corpus };

struct SpeechPart
{
    // Time mark in seconds from the start of the file. The part starts there, or later if the part
    // before it overran.
    double at {0.0};
    QString text;
};

struct Product
{
    QString path;
    Kind kind {Kind::InterfacePicture};
    Engine engine {Engine::Painter};
    QString recipe;
    QString font; // the font family a picture is drawn with; empty for a file drawn without text
    // Speech.
    QString voice;
    int rate {0};
    int wordGapMs {0};
    QList<SpeechPart> parts;
    // End of the last part's time budget. 0 leaves the last part without a limit.
    double maxSeconds {0.0};
    // Text sounds get shorter silences and a slightly higher normalisation peak than voices.
    bool textSound {false};
    // Painter: makes the file's bytes.
    std::function<QByteArray()> paint;
    // A file of the tree that must not stay beside this one (an emoji's drawing beside an image now
    // drawn otherwise, which the program would show instead): removed when the tree is made.
    QString supersedes;
};

struct Outcome
{
    bool ok {false};
    QString error;
    QString warning;
};

// SHA-1 of the recipe's UTF-8 bytes, keeping the first 20 hex digits. That is what the manifest
// stores and compares.
QString digest(const QString& recipe)
{
    return QString::fromLatin1(QCryptographicHash::hash(recipe.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

// QSaveFile commits by renaming, so the path holds either the old or the whole new file. On
// failure `error` names the path and the reason.
bool writeFile(const QString& root, const QString& path, const QByteArray& bytes, QString* error)
{
    // A link to a ready-made file is replaced by the file, never written through.
    const QString full = QDir(root).filePath(path);
    if (QFileInfo(full).isSymLink())
        QFile::remove(full);
    QSaveFile f(full);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *error = u"%1 : écriture impossible (%2)"_s.arg(path, f.errorString());
        return false;
    }
    return true;
}

// Any family other than the CJK and emoji ones is taken to be the Latin font's package.
QString packageOfFont(const PictureFonts& fonts, const QString& family)
{
    if (family == fonts.cjk)
        return u"fonts-noto-cjk"_s;
    if (family == fonts.emoji)
        return u"fonts-noto-color-emoji"_s;
    return u"fonts-dejavu-core"_s;
}

// Makes one spoken file: every part at its time mark, faster when it would overrun what follows it.
Outcome speak(Speaker& speaker, const Product& p, Pcm* out)
{
    Outcome o;
    Pcm whole;
    whole.rate = speaker.sampleRate();
    whole.appendSilence(p.textSound ? 60 : 120);
    for (qsizetype i = 0; i < p.parts.size(); ++i) {
        const SpeechPart& part = p.parts[i];
        // A piece that ran past the next mark pushes the following part later instead of
        // overlapping it.
        const double start = std::max(part.at, whole.seconds());
        if (part.at > whole.seconds())
            whole.appendSilence(int((part.at - whole.seconds()) * 1000.0));
        const double end = (i + 1 < p.parts.size()) ? p.parts[i + 1].at : p.maxSeconds;
        // 0.25 s is kept before the next mark. With marks 0 and 3.0 and 120 ms of leading silence,
        // start is 0.12 and the budget 2.63 s. An end of 0 gives a budget of 0, meaning no limit.
        const double budget = end > 0.0 ? end - start - 0.25 : 0.0;
        Pcm piece;
        int rate = p.rate;
        QString error;
        // At most three attempts. The rate rises in proportion to the overrun, with 4% margin plus
        // 1, capped at 1.5 times the base rate. Base 160 with a 3.0 s piece for a 2.63 s budget
        // gives 160 × 3.0 / 2.63 × 1.04 ≈ 189.8, so 190.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!speaker.speak(part.text, p.voice, rate, p.wordGapMs, &piece, &error)) {
                o.error = u"%1 : %2"_s.arg(p.path, error);
                return o;
            }
            // Each piece is trimmed to its audible sound, so only the silences added here separate
            // parts.
            piece.trimSilence(0, 0);
            if (budget <= 0.0 || piece.seconds() <= budget || rate >= p.rate * 3 / 2)
                break;
            rate = std::min(p.rate * 3 / 2, int(rate * piece.seconds() / budget * 1.04) + 1);
        }
        // A piece still too long after the attempts is kept and only warned about; the file is
        // still made.
        if (budget > 0.0 && piece.seconds() > budget)
            o.warning = u"%1 dure %2 s pour %3 s prévues"_s.arg(p.path)
                            .arg(start + piece.seconds(), 0, 'f', 1)
                            .arg(end, 0, 'f', 1);
        whole.append(piece);
        if (i + 1 < p.parts.size())
            whole.appendSilence(150);
    }
    whole.appendSilence(p.textSound ? 150 : 250);
    whole.normalise(p.textSound ? 0.89 : 0.85);
    *out = std::move(whole);
    o.ok = true;
    return o;
}

// A teacher's picture file is a photograph or a drawing: a few megabytes at most.
constexpr qint64 kLargestPicture = 16LL * 1024 * 1024;

// Everything the corpus database is compiled from, text by text, for the manifest's recipe: the same
// texts give the same database, wherever their sources are and however they are laid out.
QString corpusRecipe(const QList<CorpusText>& texts)
{
    // Texts are separated by U+001E and fields by U+001F, so moving text between fields changes
    // the digest. A picture file counts here only by being set; its bytes go into the image's own
    // recipe.
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const CorpusText& t : texts) {
        QStringList fields {QString::number(t.num),
                            QString::number(t.famille),
                            t.hanzi,
                            QString::number(t.image),
                            t.emoji,
                            t.imageFile.isEmpty() ? QString() : u"fichier"_s};
        for (int l = 0; l < 5; ++l) {
            fields << t.text[std::size_t(l)] << t.keys[std::size_t(l)][0] << t.keys[std::size_t(l)][1]
                   << t.keys[std::size_t(l)][2] << (t.phrase[std::size_t(l)] ? u"1"_s : u"0"_s);
        }
        h.addData(fields.join(u'\x1f').toUtf8());
        h.addData("\x1e");
    }
    return QString::fromLatin1(h.result().toHex());
}

// The texts to compile: the shipped ones, a teacher's with them or instead of them, checked as a whole.
CorpusSourceResult readCorpus(const BuildOptions& o)
{
    // The shipped texts are read unless a teacher's folder replaces them. A teacher's folder is
    // read with the largest allowed number and its numbering checked against the whole set.
    // Without one, completeness is checked only when required. All faults gather in
    // `corpus.faults`.
    CorpusSourceResult corpus;
    const bool teacher = !o.teacherSource.isEmpty();
    if (!teacher || !o.replaceShipped)
        LitRepertoireCorpus(o.corpusSource, &corpus);
    if (teacher) {
        LectureCorpus lecture;
        lecture.plusGrandNumero = kPlusGrandNumero;
        lecture.dossierEnseignant = true;
        LitRepertoireCorpus(o.teacherSource, &corpus, lecture);
        ValideNumerotation(&corpus);
    } else if (o.requireCompleteCorpus) {
        ValideCorpusComplet(&corpus);
    }
    return corpus;
}

// Reads the picture files a teacher's texts name, each a PNG or JPEG image; a fault for each one that
// cannot serve, with the text's file and line.
QHash<int, QByteArray> readPictureFiles(const QList<CorpusText>& texts, QStringList* faults)
{
    QHash<int, QByteArray> pictures;
    for (const CorpusText& t : texts) {
        // Texts without an image, or whose image comes from an emoji, are passed over.
        if (t.image <= 0 || t.imageFile.isEmpty())
            continue;
        const QString name = QFileInfo(t.imageFile).fileName();
        QByteArray bytes;
        const Lecture lu = LitFichierRegulier(t.imageFile, kLargestPicture, &bytes);
        if (lu != Lecture::Ok) {
            *faults << u"%1:%2: image « %3 » : %4"_s.arg(t.file).arg(t.line).arg(name,
                                                                                 RaisonLecture(lu, kLargestPicture));
            continue;
        }
        // The bytes must decode as an image, or the text gets a fault. Good files are kept under
        // the text's number.
        if (QImage::fromData(bytes).isNull()) {
            *faults << u"%1:%2: image « %3 » : ni PNG ni JPEG lisible"_s.arg(t.file).arg(t.line).arg(name);
            continue;
        }
        pictures.insert(t.num, bytes);
    }
    return pictures;
}

// Whether a text's image is drawn from its emoji.
bool imageOfEmoji(const CorpusText& t)
{
    return t.image > 0 && t.imageFile.isEmpty() && !t.emoji.isEmpty();
}

// Reads the drawing of every emoji of the texts' images from the emoji package (when `packageFault`
// says it can serve); a fault, with the text's file and line, for each one it lacks or cannot give.
QHash<QString, QByteArray> readEmojiDrawings(const QString& package, const QString& packageFault,
                                             const QList<CorpusText>& texts, QStringList* faults)
{
    QHash<QString, QByteArray> drawings;
    // When the package cannot serve, no drawing is read and no per-emoji fault is added: those
    // images are then linked or drawn with the emoji font.
    if (!packageFault.isEmpty())
        return drawings;
    for (const CorpusText& t : texts) {
        // An emoji shared by several texts is read once.
        if (!imageOfEmoji(t) || drawings.contains(t.emoji))
            continue;
        QByteArray svg;
        const QString why = EmojiSvg::read(package, t.emoji, &svg);
        if (why.isEmpty())
            drawings.insert(t.emoji, svg);
        else
            *faults << u"%1:%2: emoji « %3 » : %4"_s.arg(t.file).arg(t.line).arg(t.emoji, why);
    }
    return drawings;
}

// Replaces whatever is at `path` under `root` by a link to `target`, in one rename.
bool linkFile(const QString& root, const QString& path, const QString& target, QString* error)
{
    // The link is made beside the file as ".lien" and renamed over it. The path then holds the old
    // file or the link, never nothing. A leftover from an earlier attempt is removed first, and
    // the aside is removed on failure.
    const QString full = QDir(root).filePath(path);
    const QString aside = full + u".lien"_s;
    QFile::remove(aside);
    if (!QFile::link(target, aside)
        || std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(full).constData()) != 0) {
        QFile::remove(aside);
        *error = u"%1 : lien vers %2 impossible"_s.arg(path, target);
        return false;
    }
    return true;
}

QString speechTextOf(const CorpusText& t, int language)
{
    // Mandarin is read from its characters; the blanks between words would only add pauses.
    if (language == 0)
        return QString(t.hanzi).remove(u' ');
    return t.text[std::size_t(language)];
}
} // namespace

// Picture files are read only when the texts have no fault. Emoji drawings are read only when
// pictures are wanted, an emoji package folder is given and nothing has failed so far. The texts
// are returned even when there are faults.
CorpusCheck checkCorpus(const BuildOptions& options)
{
    CorpusCheck check;
    const CorpusSourceResult corpus = readCorpus(options);
    for (const CorpusFault& f : corpus.faults)
        check.faults << f.toString();
    if (check.faults.isEmpty())
        check.pictureFiles = readPictureFiles(corpus.texts, &check.faults);
    if (check.faults.isEmpty() && options.pictures && !options.emojiSource.isEmpty()) {
        check.emojiFault = EmojiSvg::fault(options.emojiSource);
        check.emojiDrawings = readEmojiDrawings(options.emojiSource, check.emojiFault, corpus.texts, &check.faults);
    }
    check.texts = corpus.texts;
    return check;
}

// The French name of each kind for reports; empty for any value outside the enumeration.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::TextSound:
        return u"sons de textes"_s;
    case Kind::CharacterPicture:
        return u"caractères"_s;
    case Kind::TextImage:
        return u"images"_s;
    case Kind::InterfacePicture:
        return u"images d'interface"_s;
    case Kind::Voice:
        return u"voix"_s;
    case Kind::Effect:
        return u"effets"_s;
    case Kind::Corpus:
        return u"base des textes"_s;
    case Kind::StrokeData:
        return u"tracés des caractères"_s;
    }
    return {};
}

ResourceBuilder::ResourceBuilder(BuildOptions options)
    : m_options(std::move(options))
{
}

BuildReport ResourceBuilder::run()
{
    QElapsedTimer clock;
    clock.start();
    BuildReport report;
    const BuildOptions& o = m_options;
    const QString root = QDir(o.root).absolutePath();

    // 1. Sources.
    CorpusCheck corpus;
    // The corpus is read only when one of the outputs built from it is wanted.
    if (o.corpus || o.sounds || o.pictures) {
        corpus = checkCorpus(o);
        report.faults << corpus.faults;
    }
    const QHash<int, QByteArray>& pictureFiles = corpus.pictureFiles;
    VoiceScriptResult scripts;
    if (o.voices) {
        scripts = LitRepertoireVoix(o.voiceSource);
        const QStringList names = ResourceNames::voices();
        // A wrong directory has its one fault, which says it all, rather than one per missing file. Script
        // files that describe nothing have none: every voice is then missing, each with its fault.
        if (!scripts.scripts.isEmpty() || scripts.faults.isEmpty())
            ValideScriptsVoix(names, &scripts);
        for (const VoiceFault& f : std::as_const(scripts.faults))
            report.faults << f.toString();
    }
    // Source faults end the run here, before the tree is touched.
    if (!report.faults.isEmpty()) {
        report.elapsedMs = clock.elapsed();
        return report;
    }

    // 2. What the tree should hold. The ready-made tree's manifest and the stroke package's fault are
    // read once, for the plan and for the links.
    const Manifest ready = o.readyMade.isEmpty() ? Manifest() : Manifest::load(o.readyMade);
    const QString strokeFault
        = o.pictures && !o.strokeSource.isEmpty() ? StrokeExtraction::fault(o.strokeSource) : QString();
    QList<Product> products;
    const SpeechSettings& sp = o.speech;
    if (o.corpus) {
        Product p;
        p.path = QString::fromUtf16(ResourceNames::kCorpus);
        p.kind = Kind::Corpus;
        p.engine = Engine::Corpus;
        // The schema version is part of the recipe, so a new schema remakes the database even from
        // the same texts.
        p.recipe = digest(u"corpus|%1|"_s.arg(kCorpusSchemaVersion) + corpusRecipe(corpus.texts));
        products << p;
    }
    if (o.sounds) {
        for (const CorpusText& t : std::as_const(corpus.texts)) {
            for (int l = 0; l < 5; ++l) {
                Product p;
                // One sound per text and language, five in all.
                p.path = ResourceNames::textSoundPath(QString::fromUtf16(CorpusLangues::kCodes[std::size_t(l)]), t.num);
                p.kind = Kind::TextSound;
                p.engine = Engine::Speech;
                p.textSound = true;
                p.voice = sp.textVoices[std::size_t(l)];
                p.rate = sp.textRates[std::size_t(l)];
                p.wordGapMs = sp.textWordGapMs;
                p.parts << SpeechPart {0.0, speechTextOf(t, l)};
                // Voice, rate, word gap and spoken text all enter the recipe; changing any of them
                // remakes the file.
                p.recipe = digest(u"text|%1|%2|%3|%4|%5"_s.arg(kSpeechVersion)
                                      .arg(p.voice)
                                      .arg(p.rate)
                                      .arg(p.wordGapMs)
                                      .arg(p.parts[0].text));
                products << p;
            }
        }
    }
    if (o.voices) {
        for (const QString& name : ResourceNames::voices()) {
            const VoiceScript* s = scripts.find(name);
            Product p;
            p.path = name;
            p.kind = Kind::Voice;
            p.engine = Engine::Speech;
            p.voice = sp.voice;
            p.rate = sp.voiceRate;
            p.maxSeconds = s->maxSeconds;
            for (const VoiceSegment& seg : s->segments)
                p.parts << SpeechPart {seg.at, seg.text};
            // The script's own recipe covers its segments and timing, so editing a script remakes
            // only that voice.
            p.recipe = digest(u"voice|%1|%2|%3|"_s.arg(kSpeechVersion).arg(p.voice).arg(p.rate) + s->recipe());
            products << p;
        }
        for (const QString& name : ResourceNames::effects()) {
            Product p;
            p.path = name;
            p.kind = Kind::Effect;
            p.recipe = digest(u"effect|%1|%2"_s.arg(Effects::kVersion).arg(p.path));
            // Effects keep the default Painter engine, so they are synthesised in the pool.
            p.paint = [name] {
                return toWav(Effects::forName(name));
            };
            products << p;
        }
    }
    const PictureFonts fonts = o.fonts;
    const QString emojiPackage = QString::fromUtf16(EmojiSvg::kPackage) + u' ' + QString::fromUtf16(EmojiSvg::kVersion);
    int emojiDrawn = 0;
    if (o.pictures) {
        for (const QString& name : ResourceNames::interfacePictures()) {
            Product p;
            p.path = name;
            p.font = fonts.latin;
            // Interface pictures keep the default kind and engine, and their recipe names the
            // Latin font.
            p.recipe = digest(u"ui|%1|%2|%3"_s.arg(Pictures::kVersion).arg(fonts.latin, p.path));
            p.paint = [name, fonts] {
                return Pictures::toBmp(Pictures::interfacePicture(name, fonts));
            };
            products << p;
        }
        // Number 0 with no characters is the neutral picture, made besides one per text.
        QList<QPair<int, QString>> characterTexts {{0, QString()}};
        for (const CorpusText& t : std::as_const(corpus.texts))
            characterTexts << qMakePair(t.num, t.hanzi);
        for (const auto& [num, hanzi] : std::as_const(characterTexts)) {
            Product p;
            p.path = ResourceNames::characterPicturePath(num);
            p.kind = Kind::CharacterPicture;
            p.font = fonts.cjk;
            p.recipe = digest(u"chars|%1|%2|%3"_s.arg(Pictures::kVersion).arg(fonts.cjk, hanzi));
            const QString h = hanzi;
            p.paint = [h, fonts] {
                return Pictures::toBmp(Pictures::characters(h, fonts));
            };
            products << p;
        }
        for (const CorpusText& t : std::as_const(corpus.texts)) {
            if (t.image <= 0)
                continue;
            Product p;
            p.path = ResourceNames::imagePath(t.num);
            p.kind = Kind::TextImage;
            // A teacher's picture file has priority. Its recipe hashes the file's bytes, so a
            // changed picture is remade. Any emoji drawing at the SVG path is removed, since the
            // program would show it instead.
            if (const auto file = pictureFiles.constFind(t.num); file != pictureFiles.constEnd()) {
                const QByteArray bytes = *file;
                p.recipe
                    = digest(u"imagefile|%1|"_s.arg(Pictures::kVersion)
                             + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
                p.paint = [bytes] {
                    return Pictures::toBmp(Pictures::framedImage(QImage::fromData(bytes)));
                };
                p.supersedes = ResourceNames::imageDrawingPath(t.num);
                products << p;
                continue;
            }
            if (t.emoji.isEmpty())
                continue;
            // Drawn from the emoji's drawing, which goes into the tree beside the image. Without the
            // package, what the ready-made tree holds from the same drawing is linked to (the recipe names
            // the pinned version, not what is installed); the rest is drawn with the emoji font.
            Product drawing;
            drawing.path = ResourceNames::imageDrawingPath(t.num);
            drawing.kind = Kind::TextImage;
            // Both recipes name the pinned package version, not the installed one. A ready-made
            // tree built from the same drawing therefore matches even where the package is absent.
            drawing.recipe = digest(u"image-svg|%1 %2|%3"_s.arg(emojiPackage, t.emoji));
            p.recipe = digest(u"image|svg|%1|%2|%3"_s.arg(Pictures::kVersion).arg(emojiPackage, t.emoji));
            // With the drawing at hand, the image is drawn from it and the SVG itself goes into
            // the tree.
            if (const auto svg = corpus.emojiDrawings.constFind(t.emoji); svg != corpus.emojiDrawings.constEnd()) {
                const QByteArray bytes = *svg;
                p.paint = [bytes] {
                    return Pictures::toBmp(Pictures::svgEmojiImage(bytes));
                };
                drawing.paint = [bytes] {
                    return bytes;
                };
                products << p << drawing;
                ++emojiDrawn;
                continue;
            }
            // No drawing here, but the ready-made tree holds both under these recipes. Their empty
            // makers count on step 3 linking them. If that link is not made, the empty bytes
            // become a failure.
            if (ready.recipe(p.path) == p.recipe && ready.recipe(drawing.path) == drawing.recipe) {
                // Linked to: nothing to draw them from here.
                p.paint = drawing.paint = [] {
                    return QByteArray();
                };
                products << p << drawing;
                ++emojiDrawn;
                continue;
            }
            // Fallback: drawn with the emoji font under a recipe naming that font. A drawing left
            // from an earlier run is superseded so it is not shown.
            p.font = fonts.emoji;
            p.recipe = digest(u"image|%1|%2|%3"_s.arg(Pictures::kVersion).arg(fonts.emoji, t.emoji));
            const QString e = t.emoji;
            p.paint = [e, fonts] {
                return Pictures::toBmp(Pictures::emojiImage(e, fonts));
            };
            p.supersedes = drawing.path;
            products << p;
        }
        // The notice is made only when at least one image comes from a drawing. It is read from
        // the package at make time.
        if (emojiDrawn > 0) {
            // The drawings' authors and licence, beside them.
            Product p;
            p.path = ResourceNames::emojiNoticePath();
            p.kind = Kind::TextImage;
            p.recipe = digest(u"image-notice|%1"_s.arg(emojiPackage));
            const QString package = o.emojiSource;
            p.paint = [package] {
                return EmojiSvg::notice(package);
            };
            products << p;
        }
    }
    if (o.pictures && !o.strokeSource.isEmpty()) {
        // An installed program has no npm package: the stroke data of the ready-made tree is then taken
        // as it is (a teacher's character it lacks keeps its still picture).
        const bool noPackage = !strokeFault.isEmpty();
        for (const StrokeExtraction::File& f : StrokeExtraction::files(o.strokeSource, corpus.texts)) {
            Product p;
            p.path = f.path;
            p.kind = Kind::StrokeData;
            // Without the package, the ready-made tree's recipe is taken as is, so the link step
            // finds a match and links its file.
            p.recipe = noPackage && ready.contains(f.path) ? ready.recipe(f.path) : digest(f.recipe);
            p.paint = f.make;
            products << p;
        }
    }
    report.planned = int(products.size());

    // 3. What is missing or out of date.
    Manifest manifest = Manifest::load(root);
    QList<qsizetype> todo;
    for (qsizetype i = 0; i < products.size(); ++i) {
        // With force, every planned file is remade whatever the manifest says.
        if (o.force || !manifest.isUpToDate(root, products[i].path, products[i].recipe))
            todo << i;
    }
    report.upToDate = report.planned - int(todo.size());
    const QString stamp = JoinPath(root, QString::fromUtf16(kStampName));
    // Only a run that makes all four outputs can mark the tree whole.
    const bool wholeTree = o.corpus && o.sounds && o.pictures && o.voices;
    // The tree is whole again only once this run has made all it had to.
    const auto finish = [&] {
        QString error;
        if (!manifest.save(root, &error))
            report.failures << u"%1 : écriture impossible (%2)"_s.arg(QString::fromUtf16(Manifest::kFileName), error);
        if (wholeTree && report.ok()) {
            QFile::remove(stamp); // whatever stood there, a link included, is replaced, never written through
            QSaveFile f(stamp);
            const QByteArray text = u"Arbre complet : %1 fichiers, le %2.\n"_s.arg(report.planned)
                                        .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                                        .toUtf8();
            if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit())
                report.failures << u"%1 : écriture impossible (%2)"_s.arg(QString::fromUtf16(kStampName),
                                                                          f.errorString());
        }
        report.elapsedMs = clock.elapsed();
        return report;
    };
    // Nothing to make. A whole tree without its stamp still gets the manifest and stamp written;
    // otherwise the run ends without touching the tree.
    if (todo.isEmpty()) {
        if (wholeTree && !QFileInfo::exists(stamp))
            return finish();
        report.elapsedMs = clock.elapsed();
        return report;
    }
    // Files made beforehand from the same recipe are linked to, not made again.
    QList<QPair<qsizetype, QString>> links;
    // Skipped when the ready-made tree is the root itself, compared by canonical path, as a file
    // would otherwise be linked to itself.
    if (!o.readyMade.isEmpty() && QFileInfo(o.readyMade).canonicalFilePath() != QFileInfo(root).canonicalFilePath()) {
        QList<qsizetype> rest;
        for (qsizetype i : std::as_const(todo)) {
            const Product& p = products[i];
            const QFileInfo there(JoinPath(o.readyMade, p.path));
            // A link needs the same recipe and a regular file of the recorded size there;
            // everything else is made.
            if (ready.recipe(p.path) == p.recipe && there.isFile() && there.size() == ready.recordedSize(p.path))
                links << qMakePair(i, there.canonicalFilePath());
            else
                rest << i;
        }
        todo = rest;
    }

    // 4. The tools those files need.
    Speaker speaker;
    QSet<QString> neededVoices;
    QSet<QString> neededFamilies;
    QSet<uint> cjkChars;
    QSet<QString> emojis;
    int byFontToMake = 0;
    for (qsizetype i : std::as_const(todo)) {
        const Product& p = products[i];
        // Counts images to be drawn with the emoji font, for the warning below.
        if (p.kind == Kind::TextImage && p.font == fonts.emoji)
            ++byFontToMake;
        if (p.engine == Engine::Speech)
            neededVoices << p.voice;
        if (!p.font.isEmpty())
            neededFamilies << p.font;
        // The stroke package's fault is added once, and only when stroke data actually has to be
        // made.
        if (p.kind == Kind::StrokeData && report.faults.isEmpty()) {
            if (!strokeFault.isEmpty())
                report.faults << strokeFault;
        }
    }
    // The warning carries the emoji package's fault, which tells why the sharper drawings were not
    // used.
    if (byFontToMake > 0 && !o.emojiSource.isEmpty())
        report.warnings << u"%1 image(s) dessinée(s) avec la police « %2 », moins nettes : %3"_s.arg(byFontToMake)
                               .arg(fonts.emoji, corpus.emojiFault);
    if (!neededVoices.isEmpty()) {
        QString error;
        // The speech engine is started only when a spoken file must be made.
        if (!speaker.start(&error)) {
            report.faults << error;
        } else {
            for (const QString& v : std::as_const(neededVoices)) {
                if (!speaker.hasVoice(v))
                    report.faults << u"voix espeak-ng « %1 » introuvable : installez le paquet Debian %2"_s.arg(
                        v, QString::fromUtf16(kSpeechDataPackage));
            }
        }
    }
    if (!neededFamilies.isEmpty()) {
        const QStringList families = QFontDatabase::families();
        for (const QString& family : std::as_const(neededFamilies)) {
            if (!families.contains(family, Qt::CaseInsensitive))
                report.faults << u"police « %1 » introuvable : installez le paquet Debian %2"_s.arg(
                    family, packageOfFont(fonts, family));
        }
        // Every character and emoji must be in its font, or the picture would show an empty box.
        if (report.faults.isEmpty()) {
            const QFontMetrics cjk {QFont(fonts.cjk)};
            const QFontMetrics emoji {QFont(fonts.emoji)};
            for (const CorpusText& t : std::as_const(corpus.texts)) {
                if (neededFamilies.contains(fonts.cjk)) {
                    for (uint c : t.hanzi.toUcs4()) {
                        // Blanks are skipped. Each absent character is its own fault with the
                        // text's file and line.
                        if (c != u' ' && !cjk.inFontUcs4(c))
                            report.faults
                                << u"%1:%2: caractère %3 absent de la police « %4 » (paquet fonts-noto-cjk)"_s
                                       .arg(t.file)
                                       .arg(t.line)
                                       .arg(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1), fonts.cjk);
                    }
                }
                if (neededFamilies.contains(fonts.emoji) && t.image > 0) {
                    for (uint c : t.emoji.toUcs4()) {
                        // The selector and the joiner have no glyphs of their own and are not
                        // checked.
                        if (c != 0xFE0F && c != 0x200D && !emoji.inFontUcs4(c))
                            report.faults
                                << u"%1:%2: emoji %3 absent de la police « %4 » (paquet fonts-noto-color-emoji)"_s
                                       .arg(t.file)
                                       .arg(t.line)
                                       .arg(t.emoji, fonts.emoji);
                    }
                }
            }
        }
    }
    // Tool faults end the run before anything is removed or written.
    if (!report.faults.isEmpty()) {
        report.elapsedMs = clock.elapsed();
        return report;
    }

    // 5. Make the files.
    QFile::remove(stamp);
    // A superseded file and its manifest entry are removed before anything is made, so the program
    // cannot show the stale file.
    for (const Product& p : std::as_const(products)) {
        if (!p.supersedes.isEmpty()
            && (manifest.contains(p.supersedes) || QFileInfo::exists(JoinPath(root, p.supersedes)))) {
            QFile::remove(JoinPath(root, p.supersedes));
            manifest.remove(p.supersedes);
        }
    }
    for (const QString& d : ResourceNames::directories())
        QDir(root).mkpath(d);
    // Links are made first, one by one on this thread. Each is journaled, recorded and counted
    // both as made and as linked.
    for (const auto& [i, target] : std::as_const(links)) {
        const Product& p = products[i];
        QString error;
        if (!linkFile(root, p.path, target, &error)) {
            report.failures << error;
            continue;
        }
        Manifest::journal(root, p.path, p.recipe);
        manifest.record(root, p.path, p.recipe);
        ++report.made;
        ++report.linked;
        ++report.madeByKind[p.kind];
        report.madePaths << p.path;
    }
    // Everything was linked: nothing is left to make.
    if (todo.isEmpty())
        return finish();
    // One slot per product index. Each worker writes only the slots of its own products, so no
    // lock is needed.
    QList<Outcome> outcomes(products.size());
    std::atomic<int> done {0};
    const int total = int(todo.size());

    QList<qsizetype> speech;
    QList<qsizetype> painted;
    qsizetype corpusIndex = -1;
    for (qsizetype i : std::as_const(todo)) {
        switch (products[i].engine) {
        case Engine::Speech:
            speech << i;
            break;
        case Engine::Painter:
            painted << i;
            break;
        case Engine::Corpus:
            corpusIndex = i;
            break;
        }
    }

    // All speech goes through the one Speaker, on this single thread, in order.
    std::thread speechThread([&] {
        for (qsizetype i : std::as_const(speech)) {
            Pcm pcm;
            Outcome out = speak(speaker, products[i], &pcm);
            if (out.ok)
                out.ok = writeFile(root, products[i].path, toWav(pcm), &out.error);
            if (out.ok)
                Manifest::journal(root, products[i].path, products[i].recipe);
            outcomes[i] = out;
            ++done;
        }
    });

    QThreadPool pool;
    const int cores = o.threads > 0 ? o.threads : std::max(1, QThread::idealThreadCount());
    pool.setMaxThreadCount(cores);
    // Empty bytes count as a failure. This covers the emoji placeholders that could not be linked
    // and a notice without a licence file.
    const auto paintOne = [&](qsizetype i) {
        Outcome out;
        const QByteArray bytes = products[i].paint();
        out.ok = !bytes.isEmpty();
        if (!out.ok)
            out.error = u"%1 : rien à dessiner"_s.arg(products[i].path);
        else
            out.ok = writeFile(root, products[i].path, bytes, &out.error);
        if (out.ok)
            Manifest::journal(root, products[i].path, products[i].recipe);
        outcomes[i] = out;
        ++done;
    };
    // Qt draws text into images from any thread; the pictures are independent of one another.
    for (qsizetype i : std::as_const(painted))
        pool.start([&paintOne, i] { paintOne(i); });

    const auto reportProgress = [&] {
        if (o.progress)
            o.progress(done.load(), total);
    };
    // The corpus is compiled on the calling thread while speech and painting run.
    if (corpusIndex >= 0) {
        QElapsedTimer t;
        t.start();
        Outcome out;
        out.ok = CompileCorpus(corpus.texts, QDir(root).filePath(products[corpusIndex].path), &out.error);
        if (out.ok)
            Manifest::journal(root, products[corpusIndex].path, products[corpusIndex].recipe);
        outcomes[corpusIndex] = out;
        ++done;
        report.corpusMs = t.elapsed();
    }
    // Waiting in 100 ms steps lets progress be reported while the pool runs.
    while (!pool.waitForDone(100))
        reportProgress();
    // The pool may finish before the speech thread, which is polled the same way until every file
    // has its outcome.
    while (done.load() < total) {
        reportProgress();
        QThread::msleep(100);
    }
    speechThread.join();
    reportProgress();

    // 6. Record what was made (each file is already in the manifest's journal: the whole manifest is
    // now written again, one line per file).
    for (qsizetype i : std::as_const(todo)) {
        const Outcome& out = outcomes[i];
        const Product& p = products[i];
        if (!out.warning.isEmpty())
            report.warnings << out.warning;
        if (!out.ok) {
            report.failures << out.error;
            continue;
        }
        manifest.record(root, p.path, p.recipe);
        ++report.made;
        ++report.madeByKind[p.kind];
        report.madePaths << p.path;
    }
    return finish();
}
