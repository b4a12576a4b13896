#pragma once

#include "ui/DialogWindow.h"
#include "ui/TwipScale.h"

#include <QPointer>

class CharacterStrip;
class Database;
class FileLookup;
class QLabel;
class QMenu;
class QPushButton;
struct Services;
struct Session;
class WritingLauncher;

// "Voir texte": the text the game is on, in one of the five languages whatever the learner's, with its
// flag; a click on the flag chooses another language, "Écouter" plays it. In Chinese, the text's
// characters stand under its pinyin, and a click on one opens the writing window on it. Closes on "Ok"
// and as soon as it loses the focus.
class VoirFrm : public DialogWindow
{
    Q_OBJECT
public:
    VoirFrm(const Session& session, Services& services, Database* corpus, FileLookup& files, const TwipScale& scale,
            int langue, QWidget* parent = nullptr);

    int LangueVue() const { return m_langueVue; }
    // Shows language 1 … 5 (CH, DL, ES, FR, GB); any other number shows nothing.
    void MnuVoirQui_Click(int langue);
    void VoirBtEntendre_Click();
    // Where the characters shown in Chinese open the writing window (none: they are not shown).
    void setWriting(WritingLauncher* writing);
    // The text shown.
    QString texte() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    void Form_Load();
    // The text in the language shown; in Chinese, the text's characters under its pinyin when they can
    // be written, else both in the label.
    void showCharacters();

    const Session& m_session;
    Services& m_services;
    Database* m_corpus;
    FileLookup& m_files;
    TwipScale m_scale;
    int m_langueVue {0};
    QLabel* m_drapeau {nullptr};
    QLabel* m_voirTexte {nullptr};
    QPushButton* m_btEntendre {nullptr};
    QPushButton* m_btOk {nullptr};
    QMenu* m_mnuVoirQuoi {nullptr};
    CharacterStrip* m_caracteres {nullptr};
    QPointer<WritingLauncher> m_writing;
};
