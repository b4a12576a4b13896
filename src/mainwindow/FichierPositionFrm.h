#pragma once

#include "ui/DialogWindow.h"

struct Session;

// "Information sur la position des fichiers": the directories in use, one label pair per directory (a
// long path cut in its middle, whole in its tool tip). Closes on "Ok" and as soon as it loses the focus.
class FichierPositionFrm : public DialogWindow
{
    Q_OBJECT
public:
    explicit FichierPositionFrm(const Session& session, QWidget* parent = nullptr);

private:
    void buildUi();

    const Session& m_session;
};
