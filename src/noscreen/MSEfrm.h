#pragma once

#include "ui/DialogWindow.h"

#include <QList>

#include <array>
#include <functional>
#include <memory>

class Cloche;
class Corpus;
class ModeSansEcran;
class QCheckBox;
class QLabel;
class QPushButton;
class SettingsStore;
struct Services;
struct Session;

// The screen-less mode's window: maximised, dark blue, large white captions. It shows what the mode's
// rules hold and hands them every key, button and activation; the rules live in ModeSansEcran.
class MSEfrm : public DialogWindow
{
    Q_OBJECT
public:
    // `cloche` null: the window rings its own bell on a second player.
    MSEfrm(Session& session, Services& services, SettingsStore* settings, Corpus* corpus, Cloche* cloche = nullptr,
           QWidget* parent = nullptr);
    ~MSEfrm() override;

    ModeSansEcran& mode() { return *m_mode; }
    // The learner's selection in review order: with it the configuration offers to learn and play on it
    // instead of texts 1 … 50.
    void setReviewTexts(std::function<QList<int>()> texts);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    void refresh();

    Session& m_session;
    Services& m_services;
    SettingsStore* m_settings {nullptr};
    QCheckBox* m_review {nullptr};
    std::unique_ptr<Cloche> m_ownCloche;
    std::unique_ptr<ModeSansEcran> m_mode;
    bool m_unloading {false};
    bool m_finished {false};

    QLabel* m_label1 {nullptr};
    std::array<QPushButton*, 4> m_mseBt {};
    std::array<QWidget*, 3> m_panneau {};
    std::array<QLabel*, 3> m_configTxt {};
    std::array<QLabel*, 3> m_apprendreTxt {};
    std::array<QLabel*, 4> m_jouerTxt {};
};
