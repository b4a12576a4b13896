/*
 * Builds the recording window around a Cassette, which holds the programme's state. The
 * constructor gives it a text lookup on the corpus and the corpus's last text number, builds and
 * wires the widgets, then calls Form_Load and sets the export bounds. refresh copies the
 * Cassette's panel, buttons, choices and JouerTxt strings into the widgets whenever it emits
 * changed, and m_refreshing keeps those writes from being taken as the learner's choices. Beside
 * the live programme, the export frame writes a programme to a sound file through ExportProgramme,
 * one step per timer turn. finExport ends an export that fails, is cancelled or completes, while
 * closing the window drops one directly.
 */
#include "noscreen/MCassetteFrm.h"

#include "audio/ExportProgramme.h"
#include "core/Services.h"
#include "core/Session.h"
#include "noscreen/Cassette.h"
#include "noscreen/ModeSansEcran.h"
#include "store/Corpus.h"
#include "ui/PlainText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Teal (&H808000), white bold Arial; the lists blue (&HFF0000) with white text. The sizes are those of
// a screen 1280 pixels wide or more, scaled by `f` on a narrower one so that the window fits on it.
QString feuilleDeStyle(double f)
{
    // The scaled size never falls below 8 points. With f = 0.8, 48 becomes 38 and 14 becomes 11;
    // with f = 0.6, 14 becomes 8.
    const auto t = [f](int points) {
        return QString::number(std::max(8, int(std::lround(points * f))));
    };
    // The arguments map to: %1 the labels, %2 the Label1 heading, %3 the panel titles, %4 both the
    // "texte" labels and the buttons, %5 the lists, %6 the buttons' side padding in pixels, and %7
    // the small buttons, the export labels and the spin boxes.
    return u"MCassetteFrm { background: #008080; }"
           "QLabel { color: white; font-family: Arial; font-weight: bold; font-size: %1pt; }"
           "QLabel#Label1 { font-size: %2pt; }"
           "QLabel[role=\"titre\"] { font-size: %3pt; }"
           "QLabel[role=\"texte\"] { font-size: %4pt; }"
           "QComboBox { background-color: #0000ff; color: white; border: 1px solid white; font-family: Arial; "
           "font-weight: bold; font-size: %5pt; padding: 2px 10px; }"
           "QComboBox QAbstractItemView { background: #0000ff; color: white; selection-background-color: #000080; }"
           "QPushButton { background: #006060; color: white; border: 2px solid white; border-radius: 8px; "
           "font-family: Arial; font-size: %4pt; font-weight: bold; padding: 10px %6px; }"
           "QPushButton:disabled { color: #80c0c0; border-color: #80c0c0; }"
           "QPushButton[role=\"petit\"] { font-size: %7pt; padding: 6px 16px; }"
           "QFrame[role=\"ligne\"] { background: white; }"
           "QFrame#Export { border: 2px solid white; border-radius: 8px; }"
           "QFrame#Export QLabel { font-size: %7pt; }"
           "QSpinBox, QLineEdit { font-size: %7pt; padding: 2px 6px; }"
           "QProgressBar { color: white; font-weight: bold; border: 2px solid white; border-radius: 4px; "
           "text-align: center; min-height: 24px; }"
           "QProgressBar::chunk { background: #00c0c0; }"_s.arg(t(16), t(48), t(36), t(24), t(20), t(28), t(14));
}

// The scale of the window's type on the screen it opens on.
double echelle(const QScreen* screen)
{
    constexpr double kLargeurPleine = 1280.0;
    // A screen 1024 pixels wide gives 0.8. A 640-pixel screen gives 0.5, clamped up to 0.6. Wider
    // screens, or no screen at all, give 1.0.
    return screen ? std::clamp(screen->availableGeometry().width() / kLargeurPleine, 0.6, 1.0) : 1.0;
}

QLabel* libelle(const QString& text, QWidget* parent, const char* role = nullptr)
{
    auto* l = new QLabel(text, parent);
    // The role property is what the style sheet's [role="…"] selectors match.
    if (role)
        l->setProperty("role", QString::fromLatin1(role));
    return l;
}

QFrame* ligne(const QString& name, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setProperty("role", u"ligne"_s);
    // The frame is a 3-pixel bar painted white by the style sheet's ligne rule.
    f->setFixedHeight(3);
    return f;
}

QPushButton* petitBouton(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setProperty("role", u"petit"_s);
    return b;
}

// The learner's music folder, else his home folder.
QString dossierMusique()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // The home folder is used when the system names no music folder or that folder does not exist.
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::homePath();
    return dir;
}

// Where an export goes unless the learner names another file.
QString fichierParDefaut()
{
    return QDir(dossierMusique()).filePath(u"programme-vocarelle.ogg"_s);
}

// The file the learner typed: a name without a folder (or a folder relative to nothing he can see, the
// program's own folder being its resources) goes to his music folder; "~" is his home folder.
QString fichierChoisi(const QString& texte)
{
    // Examples: blank gives an empty path, "~/a.ogg" goes to the home folder, "a.ogg" goes to the
    // music folder, and "x/../b.wav" becomes the music folder's b.wav. A name such as "~x" is
    // taken as relative.
    const QString nom = texte.trimmed();
    if (nom.isEmpty())
        return nom;
    if (nom == u"~"_s || nom.startsWith(u"~/"_s))
        return QDir::homePath() + nom.mid(1);
    if (QDir::isAbsolutePath(nom))
        return QDir::cleanPath(nom);
    return QDir::cleanPath(QDir(dossierMusique()).filePath(nom));
}
} // namespace

MCassetteFrm::MCassetteFrm(Session& session, Services& services, SettingsStore* settings, Corpus* corpus,
                           QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
{
    setObjectName(u"MCassetteFrm"_s);
    // The lookup captures the corpus pointer and returns an empty text when there is no corpus.
    auto textes = [corpus](int langue, int num) {
        return corpus ? MseTexte(corpus->database(), langue, num) : QString();
    };
    // Without a corpus this is 0, which the Cassette replaces with Programme::kNombreTextes.
    const int dernier = corpus ? DernierTexte(corpus->database()) : 0;
    m_cassette = std::make_unique<Cassette>(session, services.clock, services.random, services.sound, services.sortie,
                                            settings, textes, dernier);
    buildUi();
    connectSignals();
    // Form_Load runs after connectSignals, so the changed() that configurer emits already reaches
    // refresh. bornesExport needs the export widgets and the Cassette's last text number.
    m_cassette->Form_Load();
    bornesExport();
    refresh();
}

MCassetteFrm::~MCassetteFrm() = default;

void MCassetteFrm::buildUi()
{
    setWindowTitle(u"Enregistrement"_s);
    // No buttons on the title bar: the window is left by "Quitter".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_StyledBackground);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double f = echelle(screen);
    setStyleSheet(feuilleDeStyle(f));
    // The window first takes the screen's available area, then is maximised.
    if (screen)
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(int(40 * f), 20, int(40 * f), 20);
    top->setSpacing(16);
    m_label1 = libelle(u"Enregistrement"_s, this);
    m_label1->setObjectName(u"Label1"_s);
    m_label1->setAlignment(Qt::AlignCenter);
    top->addWidget(m_label1);
    top->addWidget(ligne(u"Line1_0"_s, this));

    auto* boutons = new QHBoxLayout;
    const std::array<QString, 4> captions {u"Configurer"_s, u"Lancer"_s, u"Quitter"_s, u"Arrêter"_s};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[std::size_t(i)], this);
        b->setObjectName(u"MseBt%1"_s.arg(i));
        m_mseBt[std::size_t(i)] = b;
        boutons->addWidget(b);
    }
    top->addLayout(boutons);
    top->addWidget(ligne(u"Line1_1"_s, this));

    // Configuring: the two languages, the order, the tempo, and the export.
    auto* config = new QWidget(this);
    config->setObjectName(u"Panneau0"_s);
    auto* grille = new QGridLayout(config);
    grille->setHorizontalSpacing(int(30 * f));
    grille->setVerticalSpacing(12);
    auto* titre0 = libelle(u"Configurer"_s, config, "titre");
    titre0->setObjectName(u"Label2_0"_s);
    grille->addWidget(titre0, 0, 0, 1, 3);
    // The four lists take indices 0, 1, 3 and 4 of m_combo1, the indices that connectSignals and
    // refresh use.
    const std::array<int, 4> listes {0, 1, 3, 4};
    const std::array<QString, 4> noms {u"Langue 1 :"_s, u"Langue 2 :"_s, u"Ordre :"_s, u"Tempo :"_s};
    QStringList langues;
    for (int l = 1; l <= 5; ++l)
        langues << ModeSansEcran::nomLangue(l);
    for (int r = 0; r < 4; ++r) {
        const int i = listes[std::size_t(r)];
        auto* combo = new QComboBox(config);
        combo->setObjectName(u"Combo1_%1"_s.arg(i));
        // The language lists hold the five names in order, so item index + 1 is the language
        // number.
        combo->addItems(i <= 1 ? langues : (i == 3 ? Programme::ordres() : Programme::tempos()));
        combo->setMinimumWidth(int(300 * f));
        m_combo1[std::size_t(i)] = combo;
        grille->addWidget(libelle(noms[std::size_t(r)], config), r + 1, 0);
        grille->addWidget(combo, r + 1, 1);
    }
    // The export frame spans rows 1 to 4 in the third column, which takes the remaining width.
    grille->addWidget(buildExport(config), 1, 2, 4, 1);
    grille->setColumnStretch(2, 1);
    grille->setRowStretch(5, 1);
    m_panneau[0] = config;
    top->addWidget(config, 1);

    // Playing: the text in both languages, the time and the count.
    auto* vue = new QWidget(this);
    vue->setObjectName(u"Panneau1"_s);
    auto* grilleVue = new QGridLayout(vue);
    grilleVue->setHorizontalSpacing(30);
    grilleVue->setVerticalSpacing(24);
    grilleVue->setColumnStretch(1, 1);
    auto* titre1 = libelle(u"Visualisation"_s, vue, "titre");
    titre1->setObjectName(u"Label2_20"_s);
    grilleVue->addWidget(titre1, 0, 0, 1, 2);
    const std::array<QString, 4> rubriques {u"Langue 1 :"_s, u"Langue 2 :"_s, u"Temps :"_s, u"Nombre :"_s};
    for (int i = 0; i < 4; ++i) {
        // These labels start empty; refresh fills them through PlainText.
        auto* t = libelle({}, vue, "texte");
        t->setObjectName(u"JouerTxt%1"_s.arg(i));
        t->setWordWrap(true);
        m_jouerTxt[std::size_t(i)] = t;
        grilleVue->addWidget(libelle(rubriques[std::size_t(i)], vue), i + 1, 0, Qt::AlignTop);
        grilleVue->addWidget(t, i + 1, 1);
    }
    grilleVue->setRowStretch(5, 1);
    m_panneau[1] = vue;
    top->addWidget(vue, 1);

    top->addWidget(ligne(u"Line1_2"_s, this));
}

QWidget* MCassetteFrm::buildExport(QWidget* parent)
{
    auto* cadre = new QFrame(parent);
    cadre->setObjectName(u"Export"_s);
    auto* g = new QGridLayout(cadre);
    g->setContentsMargins(16, 12, 16, 12);
    auto* titre = libelle(u"Enregistrer le programme dans un fichier"_s, cadre);
    titre->setWordWrap(true);
    g->addWidget(titre, 0, 0, 1, 4);
    m_exportDu = new QSpinBox(cadre);
    m_exportDu->setObjectName(u"ExportDu"_s);
    m_exportAu = new QSpinBox(cadre);
    m_exportAu->setObjectName(u"ExportAu"_s);
    m_exportNombre = new QSpinBox(cadre);
    m_exportNombre->setObjectName(u"ExportNombre"_s);
    // 0: every text of the range (in random order, as many draws).
    m_exportNombre->setSpecialValueText(u"Tous"_s);
    g->addWidget(libelle(u"Du texte :"_s, cadre), 1, 0);
    g->addWidget(m_exportDu, 1, 1);
    g->addWidget(libelle(u"au texte :"_s, cadre), 1, 2);
    g->addWidget(m_exportAu, 1, 3);
    g->addWidget(libelle(u"Nombre de textes :"_s, cadre), 2, 0);
    g->addWidget(m_exportNombre, 2, 1);
    m_exportFichier = new QLineEdit(fichierParDefaut(), cadre);
    m_exportFichier->setObjectName(u"ExportFichier"_s);
    m_exportParcourir = petitBouton(u"Parcourir…"_s, u"ExportParcourir"_s, cadre);
    g->addWidget(libelle(u"Fichier (.ogg, .flac, .wav) :"_s, cadre), 3, 0, 1, 4);
    g->addWidget(m_exportFichier, 4, 0, 1, 3);
    g->addWidget(m_exportParcourir, 4, 3);
    m_exportBt = petitBouton(u"Exporter"_s, u"ExportBt"_s, cadre);
    m_exportAnnuler = petitBouton(u"Annuler"_s, u"ExportAnnuler"_s, cadre);
    m_exportAnnuler->setEnabled(false);
    m_exportProgres = new QProgressBar(cadre);
    m_exportProgres->setObjectName(u"ExportProgres"_s);
    m_exportProgres->setValue(0);
    g->addWidget(m_exportBt, 5, 0);
    g->addWidget(m_exportProgres, 5, 1, 1, 2);
    g->addWidget(m_exportAnnuler, 5, 3);
    m_exportEtat = libelle({}, cadre);
    m_exportEtat->setObjectName(u"ExportEtat"_s);
    m_exportEtat->setWordWrap(true);
    g->addWidget(m_exportEtat, 6, 0, 1, 4);
    g->setRowStretch(7, 1);
    m_exportTimer = new QTimer(this);
    m_exportTimer->setObjectName(u"ExportTimer"_s);
    // An interval of 0 fires on each pass of the event loop once pending events are handled.
    m_exportTimer->setInterval(0);
    return cadre;
}

void MCassetteFrm::connectSignals()
{
    for (int i = 0; i < 4; ++i)
        connect(m_mseBt[std::size_t(i)], &QPushButton::clicked, this, [this, i] { m_cassette->MseBt_Click(i); });
    for (int i : {0, 1}) {
        // The guard ignores index changes that refresh makes itself, so only the learner's picks
        // reach the Cassette.
        connect(m_combo1[std::size_t(i)], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (!m_refreshing)
                m_cassette->choisitLangue(i, index + 1);
        });
    }
    connect(m_combo1[3], &QComboBox::currentIndexChanged, this, [this] {
        if (!m_refreshing)
            m_cassette->choisitOrdre(Programme::ordreDuTexte(m_combo1[3]->currentText()));
    });
    connect(m_combo1[4], &QComboBox::currentIndexChanged, this, [this] {
        if (!m_refreshing)
            m_cassette->choisitTempo(Programme::tempoDuTexte(m_combo1[4]->currentText()));
    });
    connect(m_cassette.get(), &Cassette::changed, this, &MCassetteFrm::refresh);
    connect(m_cassette.get(), &Cassette::fermetureDemandee, this, &MCassetteFrm::requestClose);
    connect(m_exportDu, &QSpinBox::valueChanged, this, &MCassetteFrm::bornesExport);
    connect(m_exportAu, &QSpinBox::valueChanged, this, &MCassetteFrm::bornesExport);
    connect(m_exportParcourir, &QPushButton::clicked, this, &MCassetteFrm::Parcourir_Click);
    connect(m_exportBt, &QPushButton::clicked, this, &MCassetteFrm::Exporter_Click);
    connect(m_exportAnnuler, &QPushButton::clicked, this, &MCassetteFrm::Annuler_Click);
    connect(m_exportTimer, &QTimer::timeout, this, &MCassetteFrm::etapeExport);
    // Escape stops what runs (the export, the programme) or leaves the window.
    setCancelButtons({m_exportAnnuler, m_mseBt[3], m_mseBt[2]});
}

void MCassetteFrm::refresh()
{
    const Cassette& c = *m_cassette;
    // While this flag is set, the lists' change handlers forward nothing.
    m_refreshing = true;
    for (int i = 0; i < 4; ++i)
        m_mseBt[std::size_t(i)]->setEnabled(c.boutonActif(i));
    for (int p = 0; p < 2; ++p)
        m_panneau[std::size_t(p)]->setVisible(c.panneau() == p);
    // Languages 1 … 5 map to items 0 … 4.
    m_combo1[0]->setCurrentIndex(c.choix().langue1 - 1);
    m_combo1[1]->setCurrentIndex(c.choix().langue2 - 1);
    // The item index is the order's enum value, so the entries of Programme::ordres() are expected
    // in enum order.
    m_combo1[3]->setCurrentIndex(int(c.choix().ordre));
    // Tempos 3, 4 and 5 map to items 0, 1 and 2, and qBound keeps any other value inside the list.
    m_combo1[4]->setCurrentIndex(qBound(0, c.choix().tempo - 3, 2));
    for (int i = 0; i < 4; ++i)
        PlainText::set(m_jouerTxt[std::size_t(i)], c.jouerTxt(i));
    m_refreshing = false;
}

// The range stays within the corpus and the count within the range.
void MCassetteFrm::bornesExport()
{
    const int dernier = m_cassette->dernierTexte();
    // The ranges are reset only when the maximum differs from the corpus's last text, and "au"
    // then jumps to that last text. For example, with 500 texts both boxes allow 1 … 500 and "au"
    // shows 500.
    if (m_exportAu->maximum() != dernier) {
        m_exportDu->setRange(1, dernier);
        m_exportAu->setRange(1, dernier);
        m_exportAu->setValue(dernier);
    }
    // The upper bound follows the lower one; for example, "du" 120 with "au" 80 moves "au" to 120.
    if (m_exportAu->value() < m_exportDu->value())
        m_exportAu->setValue(m_exportDu->value());
    // The count starts at 0, which is shown as "Tous".
    m_exportNombre->setRange(0, Programme::kPlusDeTextesExportes);
}

void MCassetteFrm::Parcourir_Click()
{
    // The dialog opens on the typed path. Cancelling returns an empty name and leaves the field
    // unchanged.
    const QString fichier = QFileDialog::getSaveFileName(this, u"Enregistrer le programme"_s, m_exportFichier->text(),
                                                         u"Ogg Vorbis (*.ogg);;FLAC (*.flac);;WAV (*.wav)"_s);
    if (!fichier.isEmpty())
        m_exportFichier->setText(fichier);
}

void MCassetteFrm::Exporter_Click()
{
    // Only one export runs at a time.
    if (m_export)
        return;
    ChoixProgramme choix = m_cassette->currentChoice();
    choix.premier = m_exportDu->value();
    choix.dernier = m_exportAu->value();
    choix.nombre = m_exportNombre->value();
    // The list of texts is drawn now, from the range and count, with the shared random source.
    const QList<int> textes = Programme::textes(choix, m_services.random);
    const QString fichier = fichierChoisi(m_exportFichier->text());
    // The resolved path replaces the typed one, so the field shows where the file goes.
    if (!fichier.isEmpty())
        m_exportFichier->setText(fichier);
    m_export = std::make_unique<ExportProgramme>(m_session, choix, textes, QFile::encodeName(fichier));
    m_exportEtat->setText(u"Lecture des sons…"_s);
    // repaint draws the status immediately, because ouvre runs before control returns to the event
    // loop.
    m_exportEtat->repaint();
    QString erreur;
    if (!m_export->ouvre(&erreur)) {
        finExport(false, erreur);
        return;
    }
    m_exportBt->setEnabled(false);
    m_exportAnnuler->setEnabled(true);
    // The progress bar counts texts, from 0 to the export's total.
    m_exportProgres->setRange(0, m_export->total());
    m_exportProgres->setValue(0);
    m_exportEtat->setText(
        u"Enregistrement de %1 dans %2…"_s.arg(NombreDeTextes(m_export->total()), m_export->fichier()));
    m_exportTimer->start();
}

void MCassetteFrm::Annuler_Click()
{
    if (m_export)
        finExport(false, u"Enregistrement de %1 annulé : aucun fichier écrit."_s.arg(m_export->fichier()));
}

// One text per turn of the event loop: the window answers meanwhile, "Annuler" first of all.
void MCassetteFrm::etapeExport()
{
    if (!m_export)
        return;
    QString erreur;
    if (!m_export->etape(&erreur)) {
        finExport(false, erreur);
        return;
    }
    m_exportProgres->setValue(m_export->fait());
    // Until every text is done, the method returns and waits for the next timer turn.
    if (!m_export->fini())
        return;
    if (!m_export->termine(&erreur)) {
        finExport(false, erreur);
        return;
    }
    // The length is frames × 1000 / rate. For example, 2 646 000 frames at 44 100 per second give
    // 60 000 ms, shown as "00:01:00".
    const auto duree = std::chrono::milliseconds(m_export->images() * 1000 / ExportProgramme::frequence());
    finExport(true,
              u"Programme de %1 enregistré dans %2 (%3)."_s.arg(NombreDeTextes(m_export->total()), m_export->fichier(),
                                                                Cassette::duree(duree)));
}

void MCassetteFrm::finExport(bool ok, const QString& message)
{
    // The timer is stopped before the export is dropped, so no later turn steps it.
    m_exportTimer->stop();
    // An unfinished export leaves no file.
    m_export.reset();
    m_exportBt->setEnabled(true);
    m_exportAnnuler->setEnabled(false);
    // A successful export keeps the bar full; otherwise it goes back to 0.
    if (!ok)
        m_exportProgres->setValue(0);
    PlainText::set(m_exportEtat, message);
    // The same message shown in the window goes out with the result.
    Q_EMIT exportTermine(ok, message);
}

void MCassetteFrm::closeEvent(QCloseEvent* event)
{
    // The base class decides whether the close goes ahead. A refused close leaves the programme
    // and any export running.
    DialogWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Closing ends the programme (the output is given back) and abandons an unfinished export.
    m_exportTimer->stop();
    m_export.reset();
    // The Cassette is told last, after the export has stopped.
    m_cassette->Form_Unload();
}
