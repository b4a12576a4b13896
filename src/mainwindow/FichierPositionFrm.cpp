/*
 * Builds a fixed-size dialog listing the directories the session uses: one row for each language's
 * sounds, then the Chinese characters, images, resources and data directories. Each row is a
 * right-aligned caption and a value label that cuts a path longer than 420 pixels in its middle
 * and can be selected with the mouse. "Ok" closes through DialogWindow::requestClose. The session
 * is read only while the rows are built, so a directory changed later shows only in a newly made
 * window.
 */
#include "mainwindow/FichierPositionFrm.h"

#include "core/Session.h"
#include "ui/PlainText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The width a path may take; a longer one is cut in its middle.
constexpr int kLargeurChemin = 420;
} // namespace

FichierPositionFrm::FichierPositionFrm(const Session& session, QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
{
    setObjectName(u"FichierPositionFrm"_s);
    // A dialog with only a close button; its size is held by the layout's fixed-size constraint
    // below.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setCloseOnFocusLoss(true);
    buildUi();
}

void FichierPositionFrm::buildUi()
{
    setWindowTitle(u"Information sur la position des fichiers"_s);
    // Left label index, caption, right label index, value.
    struct Row
    {
        int left;
        const char16_t* caption;
        int right;
        QString value;
    };
    // The left and right indices only make the object names Label1_0 to Label1_17. The data row
    // uses 17 and 16, so the names do not follow row order.
    const Row rows[] = {
        {0, u"Sons Chinois :", 8, m_session.RepSonsCH},   {1, u"Sons Allemand :", 9, m_session.RepSonsDL},
        {2, u"Sons Espagnol :", 10, m_session.RepSonsES}, {3, u"Sons Français :", 11, m_session.RepSonsFR},
        {4, u"Sons Anglais :", 12, m_session.RepSonsGB},  {5, u"Caractères Chinois :", 13, m_session.RepCaracteres},
        {6, u"Images :", 14, m_session.RepImages},        {7, u"Ressources :", 15, m_session.RepRessources},
        {17, u"Data :", 16, m_session.PathData},
    };
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    int line = 0;
    // Rows are placed in table order, one grid line each.
    for (const Row& r : rows) {
        auto* name = new QLabel(QString::fromUtf16(r.caption), frame);
        name->setObjectName(u"Label1_%1"_s.arg(r.left));
        auto* value = new ElidedLabel(frame, kLargeurChemin, Qt::ElideMiddle);
        value->setObjectName(u"Label1_%1"_s.arg(r.right));
        value->setFullText(r.value);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(name, line, 0, Qt::AlignRight);
        grid->addWidget(value, line, 1);
        ++line;
    }
    auto* ok = new QPushButton(u"Ok"_s, this);
    ok->setObjectName(u"FichierPositionBtOk"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DialogWindow::requestClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The window takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
