#pragma once

#include "ui/DialogWindow.h"

#include <array>
#include <memory>

class Cassette;
class Corpus;
class ExportProgramme;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class SettingsStore;
struct Services;
struct Session;

// The recording window: maximised, teal, large white captions. It plays the corpus as a listening
// programme for a recording from the sound output, and writes the same programme into a sound file. It
// shows what the rules (Cassette) hold and hands them every button and choice.
class MCassetteFrm : public DialogWindow
{
    Q_OBJECT
public:
    MCassetteFrm(Session& session, Services& services, SettingsStore* settings, Corpus* corpus,
                 QWidget* parent = nullptr);
    ~MCassetteFrm() override;

    Cassette& cassette() { return *m_cassette; }
    // Whether a file is being written.
    bool exporte() const { return m_export != nullptr; }

Q_SIGNALS:
    // An export ended: written (`ok`), cancelled or failed; `message` is what the window shows.
    void exportTermine(bool ok, const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    QWidget* buildExport(QWidget* parent);
    void connectSignals();
    void refresh();
    void bornesExport();
    void Parcourir_Click();
    void Exporter_Click();
    void Annuler_Click();
    void etapeExport();
    void finExport(bool ok, const QString& message);

    Session& m_session;
    Services& m_services;
    std::unique_ptr<Cassette> m_cassette;
    std::unique_ptr<ExportProgramme> m_export;
    QTimer* m_exportTimer {nullptr};
    bool m_refreshing {false};

    QLabel* m_label1 {nullptr};
    std::array<QPushButton*, 4> m_mseBt {};
    std::array<QWidget*, 2> m_panneau {};
    // Combo1(0), Combo1(1), Combo1(3), Combo1(4): the languages, the order, the tempo.
    std::array<QComboBox*, 5> m_combo1 {};
    std::array<QLabel*, 4> m_jouerTxt {};

    QSpinBox* m_exportDu {nullptr};
    QSpinBox* m_exportAu {nullptr};
    QSpinBox* m_exportNombre {nullptr};
    QLineEdit* m_exportFichier {nullptr};
    QPushButton* m_exportParcourir {nullptr};
    QPushButton* m_exportBt {nullptr};
    QPushButton* m_exportAnnuler {nullptr};
    QProgressBar* m_exportProgres {nullptr};
    QLabel* m_exportEtat {nullptr};
};
