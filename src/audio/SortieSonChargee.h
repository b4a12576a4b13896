#pragma once

#include "core/SoundOutput.h"

#include <QString>

#include <memory>

class QLibrary;

// The program's real sound output, kept in a module of its own ("vocarelle-son") that is loaded when
// asked for, not at the program's start: Qt Multimedia and the libraries of the sound server it brings
// take a dozen milliseconds to load, which the program spends while the splash waits its second
// instead of before any window is shown. The first sound loads the module when nothing did before.
//
// The module is looked for in lib/vocarelle beside the program's bin folder, in the build tree as
// once installed. Without it (or without a sound server) nothing is heard and the program goes on.
class SortieSonChargee final : public SoundOutput
{
public:
    // `module`: the file of the module, without its suffix; by default the program's own.
    explicit SortieSonChargee(QString module = cheminDuModule());
    ~SortieSonChargee() override;
    SortieSonChargee(const SortieSonChargee&) = delete;
    SortieSonChargee& operator=(const SortieSonChargee&) = delete;

    // Loads the module and makes the output now. Returns whether there is an output; a second call
    // does nothing more.
    bool charge();
    // Why there is no output, once charge() failed.
    const QString& erreur() const { return m_erreur; }

    void play(const QString& path) override;
    void stop() override;

    // Where the module is looked for.
    static QString cheminDuModule();

private:
    QString m_chemin;
    std::unique_ptr<QLibrary> m_module;
    SoundOutput* m_sortie {nullptr};
    void (*m_detruit)(SoundOutput*) {nullptr};
    bool m_essaye {false};
    QString m_erreur;
};
