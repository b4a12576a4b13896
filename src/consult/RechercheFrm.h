#pragma once

#include "consult/Consultation.h"
#include "ui/DialogWindow.h"
#include "ui/TwipScale.h"

#include <QPointer>

#include <array>

class Database;
class FileLookup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct Services;
struct Session;
class WritingLauncher;

// "Recherche": the texts of the corpus holding a piece of text in a chosen language, browsed one at a
// time with their rows in every language they exist in, their Chinese characters and their sounds; a
// click on a character opens the writing window on it.
// Closes on "Quitter" and as soon as it loses the focus, never in the middle of a search.
class RechercheFrm : public DialogWindow
{
    Q_OBJECT
public:
    // The window on the corpus the program has open; nullptr, after telling the learner, when the
    // corpus cannot be searched.
    static RechercheFrm* ouvre(const Session& session, Services& services, Database* corpus, FileLookup& files,
                               const TwipScale& scale, QWidget* parent);

    void CHoixLangueCb_Click();
    void BtRecherche_Click();
    void BtDrapeau_Click(int index);
    const Recherche& recherche() const { return m_recherche; }
    // Where a click on a character of the picture opens the writing window (none: it plays the text).
    void setWriting(WritingLauncher* writing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RechercheFrm(const Session& session, Services& services, FileLookup& files, const TwipScale& scale,
                 QWidget* parent);
    void buildUi();
    void connectSignals();
    void CacheLignes();
    void AfficheFiche();
    void DataRecherche_Reposition();

    const Session& m_session;
    Services& m_services;
    FileLookup& m_files;
    TwipScale m_scale;
    Recherche m_recherche;
    bool m_affichage {false};
    std::array<QLabel*, 6> m_langueTxt {};
    std::array<QToolButton*, 6> m_btDrapeau {};
    QLabel* m_caligraphie {nullptr};
    QComboBox* m_choixLangue {nullptr};
    QLineEdit* m_texteAChercher {nullptr};
    QPushButton* m_btRecherche {nullptr};
    QLabel* m_label2 {nullptr};
    QWidget* m_dataRecherche {nullptr};
    QLabel* m_legende {nullptr};
    std::array<QToolButton*, 4> m_navigation {};
    QPushButton* m_btQuitter {nullptr};
    QPointer<WritingLauncher> m_writing;
};
