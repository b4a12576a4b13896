// The program's French read through a spelling dictionary: Debian's hunspell "fr" and the program's own
// words (tests/app/data/program-words.txt). Read are what the learner sees of every window, opened from
// the real main window as the learner opens them (titles, labels, buttons, menus, tabs, lists, tool tips,
// the eight games' status bars, every page of the wizard and of the voice help), the messages of the
// sources (their strings that read as French), and the voice scripts the setup speaks. A failure lists
// each word the dictionary does not know, where it was seen and in what text.
#include "CharacterFiles.h"
#include "EveryWindow.h"
#include "FrenchSpelling.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "VoiceScripts.h"
#include "mainwindow/DemarageFrm.h"
#include "sysinfo/InfoSysteme.h"
#include "text/Pinyin.h"
#include "ui/PlainText.h"
#include "users/CourbeProgres.h"
#include "writing/WritingWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString sourceDir()
{
    return qEnvironmentVariable("VOCARELLE_SOURCE_DIR");
}

// One line per word the dictionary does not know: the word, where it was seen, the text it is in.
QStringList fautes(const FrenchSpelling& dictionnaire, const QList<SeenText>& textes)
{
    QStringList lignes;
    for (const SeenText& t : textes) {
        for (const QString& mot : dictionnaire.unknownWords(t.text))
            lignes << u"« %1 »  %2  (%3)"_s.arg(mot, t.where, t.text.simplified().left(120));
    }
    lignes.removeDuplicates();
    return lignes;
}

// Writes each line on its own (a failure's message is cut short) and tells whether there were none.
bool aucune(const QStringList& lignes)
{
    for (const QString& l : lignes)
        qWarning().noquote() << l;
    return lignes.isEmpty();
}

QByteArray combien(const QStringList& lignes)
{
    return u"%1 mot(s) inconnu(s), listés ci-dessus"_s.arg(lignes.size()).toUtf8();
}

QString sansMnemonique(QString texte)
{
    static const QRegularExpression simple(u"&(?!&)"_s);
    return texte.remove(simple).replace(u"&&"_s, u"&"_s);
}

// What a window shows in words: every text of its controls and actions, with where it was seen.
class Lecteur
{
public:
    void lit(const QWidget* root, const QString& ou)
    {
        ajoute(root->windowTitle(), ou + u" (titre)"_s);
        QList<const QWidget*> widgets {root};
        for (const QWidget* w : root->findChildren<QWidget*>())
            widgets << w;
        for (const QWidget* w : std::as_const(widgets)) {
            const QString nom = ou + u" › "_s
                + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
            ajoute(w->toolTip(), nom + u" (bulle)"_s);
            ajoute(w->statusTip(), nom);
            ajoute(w->whatsThis(), nom);
            if (const auto* e = qobject_cast<const ElidedLabel*>(w))
                ajoute(e->fullText(), nom);
            else if (const auto* l = qobject_cast<const QLabel*>(w))
                ajoute(l->text(), nom);
            if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                ajoute(sansMnemonique(b->text()), nom);
            if (const auto* g = qobject_cast<const QGroupBox*>(w))
                ajoute(g->title(), nom);
            if (const auto* m = qobject_cast<const QMenu*>(w))
                ajoute(sansMnemonique(m->title()), nom);
            if (const auto* l = qobject_cast<const QLineEdit*>(w))
                ajoute(l->placeholderText(), nom);
            if (const auto* c = qobject_cast<const CourbeProgres*>(w))
                ajoute(c->titre(), nom);
            if (const auto* t = qobject_cast<const QTabBar*>(w)) {
                for (int i = 0; i < t->count(); ++i) {
                    ajoute(t->tabText(i), nom);
                    ajoute(t->tabToolTip(i), nom + u" (bulle)"_s);
                }
            }
            if (const auto* c = qobject_cast<const QComboBox*>(w)) {
                for (int i = 0; i < c->count(); ++i)
                    ajoute(c->itemText(i), nom);
            }
        }
        for (const QAction* a : root->findChildren<QAction*>()) {
            const QString nom = ou + u" › "_s + (a->objectName().isEmpty() ? u"QAction"_s : a->objectName());
            ajoute(sansMnemonique(a->text()), nom);
            ajoute(a->toolTip(), nom + u" (bulle)"_s);
            ajoute(a->statusTip(), nom);
        }
    }

    QList<SeenText> textes;

private:
    void ajoute(const QString& texte, const QString& ou)
    {
        if (!texte.trimmed().isEmpty())
            textes << SeenText {texte, ou};
    }
};

// Every page of the voice help, from the one shown: each item opened, a page read and left with
// "Précédent", an explanation read while it speaks and stopped.
int litAide(QWidget* aide, Lecteur* lecteur, const QString& chemin)
{
    lecteur->lit(aide, chemin);
    int pages = 1;
    QStringList items;
    for (int i = 1; i <= 10; ++i) {
        const auto* bouton = aide->findChild<QPushButton*>(u"AideBtChoix%1"_s.arg(i));
        items << (bouton && bouton->isVisible() ? aide->findChild<QLabel*>(u"SousTitre%1"_s.arg(i))->text()
                                                : QString());
    }
    for (int i = 1; i <= 10; ++i) {
        const QString item = items[i - 1];
        if (item.isEmpty())
            continue;
        QTest::mouseClick(aide->findChild<QPushButton*>(u"AideBtChoix%1"_s.arg(i)), Qt::LeftButton);
        auto* stop = aide->findChild<QPushButton*>(u"StopBT"_s);
        if (stop->isVisible()) {
            lecteur->lit(aide, chemin + u" › "_s + item);
            QTest::mouseClick(stop, Qt::LeftButton);
        } else {
            pages += litAide(aide, lecteur, chemin + u" › "_s + item);
            QTest::mouseClick(aide->findChild<QPushButton*>(u"Btprecedent"_s), Qt::LeftButton);
        }
    }
    return pages;
}

} // namespace

class TestFrenchSpelling : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void dictionaryFindsTheMistakes_data();
    void dictionaryFindsTheMistakes();
    void ownWordsAreWordsTheDictionaryLacks();
    void everyWindowReadsInFrench_data();
    void everyWindowReadsInFrench();
    void messagesOfTheSourcesReadInFrench();
    void voiceScriptsReadInFrench();
    void desktopEntryReadsInFrench();

private:
    VklanguesFrm* start();

    std::unique_ptr<FrenchSpelling> m_dictionnaire;
    QStringList m_motsDuProgramme;
    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestFrenchSpelling::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dictionnaire = std::make_unique<FrenchSpelling>(QStringLiteral(VOCARELLE_FRENCH_DICTIONARY));
    QVERIFY2(m_dictionnaire->isOpen(), "no French dictionary: scripts/install-deps.sh installs hunspell-fr");
    QString error;
    m_motsDuProgramme = FrenchSpelling::readWordList(sourceDir() + u"/tests/app/data/program-words.txt"_s, &error);
    QVERIFY2(!m_motsDuProgramme.isEmpty(), qPrintable(error));
    m_dictionnaire->addWords(m_motsDuProgramme);
}

void TestFrenchSpelling::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

// The program started on a fixture: 42 texts, the pictures of their characters and the strokes of 书.
VklanguesFrm* TestFrenchSpelling::start()
{
    m_f = std::make_unique<StartupFixture>();
    if (!m_f->settingsCreated || !m_f->writeCheckedFiles())
        return nullptr;
    QList<CorpusText> textes;
    for (int num = 1; num <= 42; ++num)
        textes << fixtureText(num, 1 + (num - 1) % 9);
    if (!writeCorpus(m_f->resources + u"/VKData.mdb"_s, textes))
        return nullptr;
    if (!writeCharacterFiles(m_f->resources, 42))
        return nullptr;
    // The texts of the corpus and what the machine reports are the learner's data, not the program's
    // French.
    QStringList donnees;
    for (const CorpusText& t : std::as_const(textes)) {
        for (qsizetype l = 1; l < qsizetype(t.text.size()); ++l)
            donnees << FrenchSpelling::words(t.text[std::size_t(l)]);
        donnees << FrenchSpelling::words(PinyinDesChiffres(t.text[0]))
                << FrenchSpelling::words(QString(t.text[0]).remove(QRegularExpression(u"\\d"_s)));
    }
    const InfoSysteme::Rapport r = InfoSysteme::RapportSysteme();
    for (const QString& s : {r.lecteurs, r.processeur, r.systeme, r.version})
        donnees << FrenchSpelling::words(s);
    for (const QString& dossier : {QDir::currentPath(), m_f->config}) {
        const InfoSysteme::RapportDisque d = InfoSysteme::RapportEspace(dossier);
        donnees << FrenchSpelling::words(d.disque);
    }
    m_dictionnaire->ignore(donnees);
    return MainWindowUnderTest::start(*m_f, m_demarage);
}

void TestFrenchSpelling::dictionaryFindsTheMistakes_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("inconnus");
    // Mistakes the program once showed, each caught in its sentence.
    QTest::newRow("capitals") << u"en lançant: l'ASSITANT DE CONFIGURATION."_s << QStringList {u"ASSITANT"_s};
    QTest::newRow("missing letter") << u"la langue que vous connaissez le mieu."_s << QStringList {u"mieu"_s};
    QTest::newRow("verb") << u"Vous devez définier un niveau"_s << QStringList {u"définier"_s};
    QTest::newRow("stutter") << u"Utitiliser la troisième langue"_s << QStringList {u"Utitiliser"_s};
    QTest::newRow("letter left out") << u"Heure sytème:"_s << QStringList {u"sytème"_s};
    QTest::newRow("consonant not doubled")
        << u"Trouvez le(s) mot(s) corespondant à l'image"_s << QStringList {u"corespondant"_s};
    QTest::newRow("wrong accent") << u"Alèatoire"_s << QStringList {u"Alèatoire"_s};
    QTest::newRow("two in a sentence") << u"Un problème c'est produit, veuillez incérer le CD Rom, merçi"_s
                                       << QStringList {u"incérer"_s, u"merçi"_s};
    QTest::newRow("capital without its accent") << u"Mode Sans Ecran"_s << QStringList {u"Ecran"_s};
    QTest::newRow("cedilla left out") << u"FRANCAIS"_s << QStringList {u"FRANCAIS"_s};
    // What is not a word is not read; elisions and hyphens are French.
    QTest::newRow("placeholders, keys, files, options")
        << u"%1 fichier(s) : VKini.mdb, *.txt, F5, Maj+F5, --config, %2 × %3, %L1 Mo"_s << QStringList {};
    QTest::newRow("elisions and hyphens")
        << u"Voulez-vous qu'il l'écoute aujourd'hui jusqu'à l'« À vous » ? C'est-à-dire : retrouvez-les."_s
        << QStringList {};
    QTest::newRow("elided word before a placeholder") << u"Session d'%1, l'%1 %2"_s << QStringList {};
    QTest::newRow("names of the code and other scripts")
        << u"CHaccent, MnuJocker, 书马, QPushButton"_s << QStringList {};
    QTest::newRow("typographic apostrophe") << u"l’utilisateur, l’utilisatuer"_s << QStringList {u"utilisatuer"_s};
}

void TestFrenchSpelling::dictionaryFindsTheMistakes()
{
    QFETCH(QString, texte);
    QFETCH(QStringList, inconnus);
    QCOMPARE(m_dictionnaire->unknownWords(texte), inconnus);
}

void TestFrenchSpelling::ownWordsAreWordsTheDictionaryLacks()
{
    // The list holds only what the dictionary lacks, each word once.
    FrenchSpelling nu(QStringLiteral(VOCARELLE_FRENCH_DICTIONARY));
    QVERIFY(nu.isOpen());
    QStringList connus;
    for (const QString& mot : std::as_const(m_motsDuProgramme)) {
        if (nu.knows(mot) || FrenchSpelling::words(mot) != QStringList {mot})
            connus << mot;
    }
    QVERIFY2(connus.isEmpty(), qPrintable(u"known already, or not a word: "_s + connus.join(u", "_s)));
    QCOMPARE(QSet<QString>(m_motsDuProgramme.cbegin(), m_motsDuProgramme.cend()).size(), m_motsDuProgramme.size());
}

void TestFrenchSpelling::everyWindowReadsInFrench_data()
{
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("VklanguesFrm") << u"VklanguesFrm"_s;
    QTest::newRow("DemarageFrm") << u"DemarageFrm"_s;
    QTest::newRow("WritingWindow") << u"WritingWindow"_s;
    for (const EveryWindow::Fenetre& f : EveryWindow::fenetres())
        QTest::newRow(f.classe.toUtf8().constData()) << f.classe;
}

void TestFrenchSpelling::everyWindowReadsInFrench()
{
    QFETCH(QString, fenetre);
    VklanguesFrm* main = start();
    QVERIFY(main);
    Lecteur lecteur;
    if (fenetre == u"VklanguesFrm"_s) {
        // The menus, the tool bar, the clock's and the pictures' menus, and the status bar of each game.
        lecteur.lit(main, fenetre);
        for (int jeu = 1; jeu <= 8; ++jeu) {
            main->findChild<QAction*>(u"MnuJeux%1"_s.arg(jeu))->trigger();
            m_f->fakes.clock.advance(1s);
            QCoreApplication::processEvents();
            lecteur.lit(main, u"%1, jeu %2"_s.arg(fenetre).arg(jeu));
        }
    } else if (fenetre == u"DemarageFrm"_s) {
        DemarageFrm splash(m_f->session);
        lecteur.lit(&splash, fenetre);
    } else if (fenetre == u"WritingWindow"_s) {
        QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
        QPointer<WritingWindow> w = MainWindowUnderTest::visible<WritingWindow>(main).value(0);
        QVERIFY(w);
        lecteur.lit(w, fenetre);
        // Tracing, the window guides each stroke.
        QTest::mouseClick(w->findChild<QPushButton*>(u"traceButton"_s), Qt::LeftButton);
        lecteur.lit(w, fenetre + u", à vous"_s);
    } else {
        EveryWindow::Fenetre f;
        for (const EveryWindow::Fenetre& e : EveryWindow::fenetres()) {
            if (e.classe == fenetre)
                f = e;
        }
        QPointer<DialogWindow> w = EveryWindow::ouvre(*m_f, main, f);
        QVERIFY2(w, "the window did not open");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (f.prepare)
            f.prepare(w);
        QVERIFY(w);
        if (fenetre == u"AideFrm"_s) {
            QVERIFY(litAide(w, &lecteur, fenetre) > 5);
        } else if (fenetre == u"AssistantConfigurationFrm"_s) {
            // Its three pages, each with its help.
            for (int page = 1; page <= 3; ++page) {
                lecteur.lit(w, u"%1, page %2"_s.arg(fenetre).arg(page));
                if (page < 3)
                    QTest::mouseClick(w->findChild<QPushButton*>(u"BtSuivant"_s), Qt::LeftButton);
            }
        } else {
            lecteur.lit(w, fenetre);
        }
    }
    // The messages that came up on the way.
    const ScriptedMessageBoxes& messages = m_f->fakes.messages;
    for (qsizetype i = 0; i < messages.texts.size(); ++i) {
        lecteur.textes << SeenText {messages.texts[i], fenetre + u", message"_s}
                       << SeenText {messages.titles[i], fenetre + u", titre de message"_s};
    }
    QVERIFY(!lecteur.textes.isEmpty());
    const QStringList f = fautes(*m_dictionnaire, lecteur.textes);
    QVERIFY2(aucune(f), combien(f).constData());
}

void TestFrenchSpelling::messagesOfTheSourcesReadInFrench()
{
    // Every string of the program and of its setup that reads as French: the messages, whatever window
    // or terminal shows them, and the captions set as the program runs.
    QList<SeenText> textes;
    for (const QString& dossier : {u"src"_s, u"tools"_s}) {
        for (const SeenText& t : FrenchTexts::literalsUnder(sourceDir(), dossier)) {
            if (FrenchTexts::looksFrench(t.text))
                textes << t;
        }
    }
    QVERIFY2(textes.size() > 500, qPrintable(QString::number(textes.size())));
    const QStringList f = fautes(*m_dictionnaire, textes);
    QVERIFY2(aucune(f), combien(f).constData());
}

void TestFrenchSpelling::voiceScriptsReadInFrench()
{
    const VoiceScriptResult r = LitRepertoireVoix(sourceDir() + u"/data/voices"_s);
    QVERIFY(r.faults.isEmpty());
    QList<SeenText> textes;
    for (const VoiceScript& s : r.scripts) {
        for (const VoiceSegment& segment : s.segments)
            textes << SeenText {segment.text,
                                u"%1:%2 (%3)"_s.arg(QFileInfo(s.file).fileName()).arg(segment.line).arg(s.name)};
    }
    QVERIFY(textes.size() > 50);
    const QStringList f = fautes(*m_dictionnaire, textes);
    QVERIFY2(aucune(f), combien(f).constData());
}

void TestFrenchSpelling::desktopEntryReadsInFrench()
{
    // What the desktop's menus and software centres show in French.
    QFile desktop(sourceDir() + u"/data/desktop/org.vocarelle.Vocarelle.desktop"_s);
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<SeenText> textes;
    int ligne = 0;
    for (const QString& l : QString::fromUtf8(desktop.readAll()).split(u'\n')) {
        ++ligne;
        if (l.section(u'=', 0, 0).endsWith(u"[fr]"_s))
            textes << SeenText {l.section(u'=', 1).replace(u';', u' '),
                                u"org.vocarelle.Vocarelle.desktop:%1"_s.arg(ligne)};
    }
    QVERIFY(textes.size() >= 3);
    const QStringList f = fautes(*m_dictionnaire, textes);
    QVERIFY2(aucune(f), combien(f).constData());
}

QTEST_MAIN(TestFrenchSpelling)
#include "TestFrenchSpelling.moc"
