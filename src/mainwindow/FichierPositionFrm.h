#pragma once

#include <QDialog>

struct Session;

// "Information sur la position des fichiers": the directories in use, one label pair per directory.
// Closes on "Ok" and as soon as it loses the focus.
class FichierPositionFrm : public QDialog
{
    Q_OBJECT
public:
    explicit FichierPositionFrm(const Session& session, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildUi();

    const Session& m_session;
};
