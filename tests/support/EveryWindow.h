#pragma once

#include "StartupFixture.h"
#include "mainwindow/VklanguesFrm.h"
#include "timer/MainClock.h"
#include "ui/DialogWindow.h"

#include <QAction>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>

// Every window the main window opens, each through its own entry (tests linked with the windows only).
namespace EveryWindow {

// A window of the program: how it opens, what its keys press, where it shows the hard names.
struct Fenetre
{
    QString classe {};
    QString entree {}; // the menu entry that opens it; empty for the alarm, which the clock opens
    QString entrer {}; // the button Enter presses; empty: Enter is not the window's key
    bool entrerFerme {true}; // the window closes then
    QString echap {}; // the button Escape presses; empty: none, the window closes
    QString montre {}; // the control that shows a name, a text or a path
    std::function<void(QWidget*)> prepare {}; // what brings that control forward
};

inline QList<Fenetre> fenetres()
{
    using namespace Qt::StringLiterals;
    // The search shows the texts once a search has run (an empty one shows them all).
    const auto cherche = [](QWidget* w) {
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    };
    return {
        {u"UtilisateurChoixFrm"_s, u"MnuChangerUtilisateur"_s, u"utilisateurChoixBtOk"_s, true, {}, u"Option1_0"_s},
        {u"UtilisateurDefinirFrm"_s, u"MnuDefinirUtilisateur"_s, u"UtilisateurBtOk"_s, true, u"UtilisateurBtAnnuler"_s,
         u"Text1_0"_s},
        {u"FermetureFrm"_s, u"MnuQuitter"_s, u"Quitter"_s, false, u"Continuer"_s, u"CourbeProgres"_s},
        {u"InfoLogiciel"_s, u"MnuInfoUtilisateur"_s, u"ConfigLogBtOk"_s, true, {}, u"UtilisateurLabel"_s},
        {u"ConfigLanguesFrm"_s, u"MnuConfigLangues"_s, u"BtOk"_s, true, u"BtAnnuler"_s},
        {u"ConfigJeuxFrm"_s, u"MnuConfigJeux"_s, u"BtOk"_s, true, u"BtAnnuler"_s},
        {u"ConfigTextesFrm"_s, u"MnuConfigTextes"_s, u"BtOk"_s, true, u"BtAnnuler"_s},
        {u"ConfigAleatoire"_s, u"MnuConfigAleatoire"_s, u"Command1"_s, true, u"Command2"_s},
        {u"AssistantConfigurationFrm"_s, u"MnuAssistant"_s, u"BtSuivant"_s, false, u"BtAnnuler"_s},
        {u"PresentationFRM"_s, u"MnuPresentation"_s, u"Command1"_s, true, u"Command1"_s},
        {u"AproposFrm"_s, u"MnuApropos"_s, u"cmdOK"_s, true, u"cmdOK"_s},
        {u"InfosysFrm"_s, u"MnuInfoSysteme"_s, u"Command1"_s, true, u"Command1"_s, u"Frame1_1_1"_s},
        {u"VoirFrm"_s, u"MnuVoir4"_s, u"VoirBtOk"_s, true, u"VoirBtOk"_s, u"VoirTexte"_s},
        {u"TimeurFrm"_s, u"MnuTimeur"_s, u"TimeurBtOk"_s, true, {}},
        {u"RechercheFrm"_s, u"MnuRechercher"_s, u"BtRecherche0"_s, false, u"BtQuitter"_s, u"LangueTxt4"_s, cherche},
        {u"AideFrm"_s, u"MnuAide"_s, u"AideBtChoix1"_s, false, u"BtQuitter"_s},
        {u"TimeurAlerteFrm"_s, {}, u"TimeurAlerteBtOk"_s, true, {}},
        {u"FichierPositionFrm"_s, u"MnuLocalisation"_s, u"FichierPositionBtOk"_s, true, {}, u"Label1_15"_s},
        {u"MSEfrm"_s, u"MnuSansEcranActivation"_s, {}, true, u"MseBt3"_s},
        {u"MCassetteFrm"_s, u"MnuCassette"_s, {}, true, u"MseBt2"_s},
    };
}

// Opens window `f` over the program's main window `main` and gives it; nullptr when it did not open.
inline DialogWindow* ouvre(StartupFixture& fixture, VklanguesFrm* main, const Fenetre& f)
{
    if (f.entree.isEmpty()) {
        // The alarm, due at once: the clock opens it at its next tick.
        fixture.session.TimeurActif = kTrue;
        main->findChild<MainClock*>(QStringLiteral("MainClock"))->TimeurTemps_Timer();
    } else {
        QAction* a = main->findChild<QAction*>(f.entree);
        if (!a)
            return nullptr;
        a->trigger();
    }
    for (QWidget* w : main->findChildren<QWidget*>()) {
        if (w->isWindow() && w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == f.classe)
            return qobject_cast<DialogWindow*>(w);
    }
    return nullptr;
}

} // namespace EveryWindow

Q_DECLARE_METATYPE(EveryWindow::Fenetre)
