#include "ResourceBuilder.h"

#include "Audio.h"
#include "Effects.h"
#include "Manifest.h"
#include "Speaker.h"
#include "StrokeExtraction.h"
#include "VoiceScripts.h"
#include "store/CorpusCompiler.h"
#include "store/CorpusSource.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSaveFile>
#include <QSet>
#include <QThreadPool>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using ResourceNames::Kind;

namespace {
// Bumped when the way sounds are spoken or shaped changes.
constexpr int kSpeechVersion = 1;

enum class Engine { Speech, Painter, Corpus };

struct SpeechPart
{
    double at {0.0};
    QString text;
};

struct Product
{
    QString path;
    Kind kind {Kind::InterfacePicture};
    Engine engine {Engine::Painter};
    QString recipe;
    // Speech.
    QString voice;
    int rate {0};
    int wordGapMs {0};
    QList<SpeechPart> parts;
    double maxSeconds {0.0};
    bool textSound {false};
    // Painter: makes the file's bytes.
    std::function<QByteArray()> paint;
};

struct Outcome
{
    bool ok {false};
    QString error;
    QString warning;
};

QString digest(const QString& recipe)
{
    return QString::fromLatin1(QCryptographicHash::hash(recipe.toUtf8(), QCryptographicHash::Sha1).toHex().left(20));
}

bool writeFile(const QString& root, const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(QDir(root).filePath(path));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *error = u"%1 : écriture impossible (%2)"_s.arg(path, f.errorString());
        return false;
    }
    return true;
}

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
        const double start = std::max(part.at, whole.seconds());
        if (part.at > whole.seconds())
            whole.appendSilence(int((part.at - whole.seconds()) * 1000.0));
        const double end = (i + 1 < p.parts.size()) ? p.parts[i + 1].at : p.maxSeconds;
        const double budget = end > 0.0 ? end - start - 0.25 : 0.0;
        Pcm piece;
        int rate = p.rate;
        QString error;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!speaker.speak(part.text, p.voice, rate, p.wordGapMs, &piece, &error)) {
                o.error = u"%1 : %2"_s.arg(p.path, error);
                return o;
            }
            piece.trimSilence(0, 0);
            if (budget <= 0.0 || piece.seconds() <= budget || rate >= p.rate * 3 / 2)
                break;
            rate = std::min(p.rate * 3 / 2, int(rate * piece.seconds() / budget * 1.04) + 1);
        }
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

QString speechTextOf(const CorpusText& t, int language)
{
    // Mandarin is read from its characters; the blanks between words would only add pauses.
    if (language == 0)
        return QString(t.hanzi).remove(u' ');
    return t.text[std::size_t(language)];
}
} // namespace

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
    CorpusSourceResult corpus;
    const bool needCorpus = o.corpus || o.sounds || o.pictures;
    if (needCorpus) {
        corpus = LitRepertoireCorpus(o.corpusSource);
        if (o.requireCompleteCorpus)
            ValideCorpusComplet(&corpus);
        for (const CorpusFault& f : std::as_const(corpus.faults))
            report.faults << f.toString();
    }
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
    if (!report.faults.isEmpty()) {
        report.elapsedMs = clock.elapsed();
        return report;
    }

    // 2. What the tree should hold.
    QList<Product> products;
    const SpeechSettings& sp = o.speech;
    if (o.corpus) {
        QCryptographicHash sources(QCryptographicHash::Sha1);
        const QDir dir(o.corpusSource);
        for (const QString& name : dir.entryList({u"*.txt"_s}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly)) {
                sources.addData(name.toUtf8());
                sources.addData(f.readAll());
            }
        }
        Product p;
        p.path = QString::fromUtf16(ResourceNames::kCorpus);
        p.kind = Kind::Corpus;
        p.engine = Engine::Corpus;
        p.recipe = digest(u"corpus|%1|"_s.arg(kCorpusSchemaVersion) + QString::fromLatin1(sources.result().toHex()));
        products << p;
    }
    if (o.sounds) {
        for (const CorpusText& t : std::as_const(corpus.texts)) {
            for (int l = 0; l < 5; ++l) {
                Product p;
                p.path = ResourceNames::textSoundPath(QString::fromUtf16(CorpusLangues::kCodes[std::size_t(l)]), t.num);
                p.kind = Kind::TextSound;
                p.engine = Engine::Speech;
                p.textSound = true;
                p.voice = sp.textVoices[std::size_t(l)];
                p.rate = sp.textRates[std::size_t(l)];
                p.wordGapMs = sp.textWordGapMs;
                p.parts << SpeechPart {0.0, speechTextOf(t, l)};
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
            p.recipe = digest(u"voice|%1|%2|%3|"_s.arg(kSpeechVersion).arg(p.voice).arg(p.rate) + s->recipe());
            products << p;
        }
        for (const QString& name : ResourceNames::effects()) {
            Product p;
            p.path = name;
            p.kind = Kind::Effect;
            p.recipe = digest(u"effect|%1|%2"_s.arg(Effects::kVersion).arg(p.path));
            p.paint = [name] {
                return toWav(Effects::forName(name));
            };
            products << p;
        }
    }
    const PictureFonts fonts = o.fonts;
    if (o.pictures) {
        for (const QString& name : ResourceNames::interfacePictures()) {
            Product p;
            p.path = name;
            p.recipe = digest(u"ui|%1|%2|%3"_s.arg(Pictures::kVersion).arg(fonts.latin, p.path));
            p.paint = [name, fonts] {
                return Pictures::toBmp(Pictures::interfacePicture(name, fonts));
            };
            products << p;
        }
        QList<QPair<int, QString>> characterTexts {{0, QString()}};
        for (const CorpusText& t : std::as_const(corpus.texts))
            characterTexts << qMakePair(t.num, t.hanzi);
        for (const auto& [num, hanzi] : std::as_const(characterTexts)) {
            Product p;
            p.path = ResourceNames::characterPicturePath(num);
            p.kind = Kind::CharacterPicture;
            p.recipe = digest(u"chars|%1|%2|%3"_s.arg(Pictures::kVersion).arg(fonts.cjk, hanzi));
            const QString h = hanzi;
            p.paint = [h, fonts] {
                return Pictures::toBmp(Pictures::characters(h, fonts));
            };
            products << p;
        }
        for (const CorpusText& t : std::as_const(corpus.texts)) {
            if (t.image <= 0 || t.emoji.isEmpty())
                continue;
            Product p;
            p.path = ResourceNames::imagePath(t.num);
            p.kind = Kind::TextImage;
            p.recipe = digest(u"image|%1|%2|%3"_s.arg(Pictures::kVersion).arg(fonts.emoji, t.emoji));
            const QString e = t.emoji;
            p.paint = [e, fonts] {
                return Pictures::toBmp(Pictures::emojiImage(e, fonts));
            };
            products << p;
        }
    }
    if (o.pictures && !o.strokeSource.isEmpty()) {
        for (const StrokeExtraction::File& f : StrokeExtraction::files(o.strokeSource, corpus.texts)) {
            Product p;
            p.path = f.path;
            p.kind = Kind::StrokeData;
            p.recipe = digest(f.recipe);
            p.paint = f.make;
            products << p;
        }
    }
    report.planned = int(products.size());

    // 3. What is missing or out of date.
    Manifest manifest = Manifest::load(root);
    QList<qsizetype> todo;
    for (qsizetype i = 0; i < products.size(); ++i) {
        if (o.force || !manifest.isUpToDate(root, products[i].path, products[i].recipe))
            todo << i;
    }
    report.upToDate = report.planned - int(todo.size());
    if (todo.isEmpty()) {
        report.elapsedMs = clock.elapsed();
        return report;
    }

    // 4. The tools those files need.
    Speaker speaker;
    QSet<QString> neededVoices;
    QSet<QString> neededFamilies;
    QSet<uint> cjkChars;
    QSet<QString> emojis;
    for (qsizetype i : std::as_const(todo)) {
        const Product& p = products[i];
        if (p.engine == Engine::Speech)
            neededVoices << p.voice;
        if (p.kind == Kind::InterfacePicture)
            neededFamilies << fonts.latin;
        if (p.kind == Kind::CharacterPicture)
            neededFamilies << fonts.cjk;
        if (p.kind == Kind::TextImage)
            neededFamilies << fonts.emoji;
        if (p.kind == Kind::StrokeData && report.faults.isEmpty()) {
            if (const QString why = StrokeExtraction::fault(o.strokeSource); !why.isEmpty())
                report.faults << why;
        }
    }
    if (!neededVoices.isEmpty()) {
        QString error;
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
    if (!report.faults.isEmpty()) {
        report.elapsedMs = clock.elapsed();
        return report;
    }

    // 5. Make the files.
    for (const QString& d : ResourceNames::directories())
        QDir(root).mkpath(d);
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
    while (!pool.waitForDone(100))
        reportProgress();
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
    QString error;
    if (!manifest.save(root, &error))
        report.failures << u"%1 : écriture impossible (%2)"_s.arg(QString::fromUtf16(Manifest::kFileName), error);
    report.elapsedMs = clock.elapsed();
    return report;
}
