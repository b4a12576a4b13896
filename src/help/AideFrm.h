#pragma once

#include "ui/DialogWindow.h"

#include <array>

class AideVocale;
class FileLookup;
class QLabel;
class QPushButton;
struct Services;
struct Session;

// "Aide vocale": the page's path, title and items, the talking head and the navigation buttons over the
// rules of AideVocale. Closes when it loses the focus; an explanation in progress is silenced first.
class AideFrm : public DialogWindow
{
    Q_OBJECT
public:
    AideFrm(Session& session, Services& services, FileLookup& files, QWidget* parent = nullptr);
    ~AideFrm() override;

    AideVocale& aide() { return *m_aide; }

protected:
    bool confirmFocusLossClose() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    void refresh();

    FileLookup& m_files;
    AideVocale* m_aide {nullptr};
    QLabel* m_chemin {nullptr};
    QLabel* m_titre {nullptr};
    std::array<QPushButton*, 10> m_aideBtChoix {};
    std::array<QLabel*, 10> m_sousTitre {};
    QLabel* m_paPot {nullptr};
    QPushButton* m_btSommaire {nullptr};
    QPushButton* m_btPrecedent {nullptr};
    QPushButton* m_btQuitter {nullptr};
    QPushButton* m_stopBt {nullptr};
};
