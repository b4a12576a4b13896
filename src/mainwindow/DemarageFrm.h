#pragma once

#include "core/FileLookup.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

class Locations;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
struct Services;
struct Session;

// One of the splash window's two bars: a sunken strip whose coloured part is as wide, in twips, as the
// verification says (clamped to the strip).
class BarreDemarage : public QWidget
{
    Q_OBJECT
public:
    BarreDemarage(QColor fill, QWidget* parent);
    void setLargeur(double twips);
    double largeur() const { return m_twips; }
    // Width of the whole strip in twips.
    static constexpr double kLargeurTotale = 5000.0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    double m_twips {0.0};
};

// The splash window shown while the program starts: the swinging logo (with its "Fixe"/"Mobile"
// pop-up), the two captions and two bars of the verification of the resource files, and "Passer",
// which cuts the verification short. It runs the verification on itself (verifie).
class DemarageFrm : public QDialog
{
    Q_OBJECT
public:
    // Loading the window sets VerificationContinue and starts the logo.
    explicit DemarageFrm(Session& session, QWidget* parent = nullptr);

    // Runs the verification of the resource files, showing its captions and bars here; "Passer" ends
    // it. Returns false when the setup program was started and the program must end. `dernierTexte`:
    // the highest number of a text in the corpus (0: the groups' own bounds).
    bool verifie(Services& services, Locations& locations, int dernierTexte = 0);
    // Shows work done before the verification (the sounds being spoken at a first start): its caption,
    // and how far it is on both bars.
    void montreAvancement(const QString& texte, int fait, int total);
    // Replaces the handling of window events between two files (tests).
    void setEventPump(std::function<void()> pump) { m_pump = std::move(pump); }

    // Logo frame step 0 … 10 and whether the logo is fixed.
    int etapeLogo() const { return m_etape; }
    bool logoFixe() const { return m_fixe; }
    // The file name of the frame shown now ("LOGODem1.BMP" …).
    QString imageLogo() const { return m_imageLogo; }
    QMenu* menuLogo() const { return m_menuLogo; }

    // Frame file shown at step 0 … 10: forth from "LOGODem1.BMP" to "LOGODem6.BMP", then back.
    static QString fichierLogo(int etape);

    void DemarageTimer_Timer();
    void DemarageMnuLogoFixe_click(int index);
    void DemarageBtSansTest_Click();

Q_SIGNALS:
    void passerClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The splash is not closed by Escape: only the start-up sequence ends it.
    void reject() override { }

private:
    void buildUi();
    void connectSignals();
    void montreLogo(int etape);
    QPixmap logoFrame(int image);

    Session& m_session;
    FileLookup m_files;
    std::function<void()> m_pump;
    std::array<QPixmap, 6> m_frames;
    QLabel* m_image1 {nullptr};
    QLabel* m_picture1 {nullptr};
    QLabel* m_label3 {nullptr};
    QLabel* m_label4 {nullptr};
    BarreDemarage* m_progressHaut {nullptr};
    BarreDemarage* m_progressBas {nullptr};
    QPushButton* m_passer {nullptr};
    QTimer* m_timer {nullptr};
    QMenu* m_menuLogo {nullptr};
    QString m_imageLogo;
    int m_etape {0};
    bool m_fixe {false};
};
