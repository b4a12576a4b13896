#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <vector>

class FileLookup;
struct Services;
struct Session;

// The spoken help, browsed as a tree of topics. A topic's code is "0" followed by the numbers of the
// items chosen from the summary ("0" summary, "01" games, "011" hangman, "0110" random mode); a page
// shows up to ten items, a leaf plays its explanation while the talking head moves, then goes back one
// level. The items chosen are kept as a stack, so going back never has to guess whether the code ends
// with item 10 or item 1. An explanation lasts as long as its sound: the page comes back once it is
// heard, not while it still speaks (the table's times are for a sound that cannot be measured).
class AideVocale : public QObject
{
    Q_OBJECT
public:
    static constexpr int kItems = 10;
    static constexpr int kIntervalleMs = 150;

    struct Feuille
    {
        const char16_t* son;
        int secondes;
    };

    AideVocale(Session& session, Services& services, FileLookup& files, QObject* parent = nullptr);
    ~AideVocale() override;

    // Titles of the items of page `code` (empty: no item there); all empty when `code` is not a page.
    static std::array<QString, kItems> itemsDe(const QString& code);
    // The explanation of leaf `code`, or nullptr.
    static const Feuille* feuille(const QString& code);

    void Form_Load();
    // Item i (1 … 10), by its button or its title.
    void AideBtChoix_Click(int i);
    void BtSommaire_Click();
    void Btprecedent_Click();
    // "Stop" during an explanation: the click cuts it short and the help goes back at once.
    void StopBT_Click();
    void PaPot_Click() { clignement(); }
    // One tick of the talking head.
    void PapotTimer_Timer();
    // The window goes: an explanation still spoken is silenced first.
    void Form_Unload();

    const QString& code() const { return m_code; }
    QString chemin() const { return m_chemin.join(u'-'); }
    const QString& titre() const { return m_titre; }
    const std::array<QString, kItems>& items() const { return m_items; }
    bool parle() const { return m_parle; }
    bool navigationVisible() const { return m_navigation; }
    bool quitterVisible() const { return !m_parle; }
    bool stopVisible() const { return m_parle; }
    bool itemsActifs() const { return !m_parle; }
    bool timerActif() const { return m_timer; }
    int frame() const { return m_frame; }

Q_SIGNALS:
    // Anything shown changed.
    void changed();
    // The head shows this picture (bare file name).
    void image(const QString& name);

private:
    void ouvreTopic(const QString& c);
    void parleDurant(std::chrono::milliseconds duree);
    void finDeParole();
    void clignement();
    void demarreTimer();
    void planifieTic(int tick);
    void joue(const QString& path);

    Session& m_session;
    Services& m_services;
    FileLookup& m_files;
    QString m_code {QStringLiteral("0")};
    std::vector<int> m_pile;
    QStringList m_chemin {QStringLiteral("Sommaire")};
    QString m_titre {QStringLiteral("Sommaire")};
    std::array<QString, kItems> m_items {};
    bool m_parle {false};
    bool m_navigation {false};
    bool m_timer {false};
    int m_frame {0};
    int m_parole {0}; // numbers each explanation, so that a stopped one does not come back
    int m_tick {0}; // numbers each start of the timer
};
