#include "ui/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

MessageBoxes::Answer QtMessageBoxes::show(const QString& text, const QString& title, Buttons buttons)
{
    // Owned by the window in front (a secondary window asking something), so that the box counts as
    // that window's own and does not make it close for losing the focus.
    QWidget* owner = QApplication::activeWindow();
    QMessageBox box(owner ? owner : m_parent);
    box.setWindowTitle(title);
    // A message may quote a learner's name, a file's or a text of the corpus: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(buttons == Buttons::Ok ? QMessageBox::Warning : QMessageBox::Question);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    switch (buttons) {
    case Buttons::Ok:
        ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
        break;
    case Buttons::OkCancel:
        ok = box.addButton(u"OK"_s, QMessageBox::AcceptRole);
        cancel = box.addButton(u"Annuler"_s, QMessageBox::RejectRole);
        break;
    case Buttons::YesNo:
        yes = box.addButton(u"Oui"_s, QMessageBox::YesRole);
        no = box.addButton(u"Non"_s, QMessageBox::NoRole);
        break;
    case Buttons::YesNoCancel:
        yes = box.addButton(u"Oui"_s, QMessageBox::YesRole);
        no = box.addButton(u"Non"_s, QMessageBox::NoRole);
        cancel = box.addButton(u"Annuler"_s, QMessageBox::RejectRole);
        break;
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == ok)
        return Answer::Ok;
    if (clicked && clicked == yes)
        return Answer::Yes;
    if (clicked && clicked == no)
        return Answer::No;
    if (clicked && clicked == cancel)
        return Answer::Cancel;
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
}
