#pragma once

#include "SentenceAnswer.h"
#include "core/Session.h"
#include "games/Anagramme.h"
#include "games/Chenille.h"
#include "games/Fouillis.h"
#include "games/LetterBoardView.h"
#include "games/SentenceBoardView.h"
#include "text/Lettres.h"

#include <QTest>
#include <QWidget>

// A learner who plays with the keyboard alone: each answer of any of the eight games given by key
// events sent to the main window, as the window system sends them (letters, Tab, the arrows, Enter,
// Space). It reads the board to know which answer is right, never to give it. For the tests and the
// screenshot programs.
class KeyboardPlay
{
public:
    KeyboardPlay(QWidget* main, const Session& session)
        : m_main(main)
        , m_session(session)
    {
    }

    static void key(QWidget* main, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(main->windowHandle(), Qt::Key(k), modifiers);
    }

    // The visible board view of class V, nullptr when none.
    template <class V> static V* visible(QWidget* main)
    {
        for (V* v : main->findChildren<V*>()) {
            if (v->isVisible())
                return v;
        }
        return nullptr;
    }

    // Moves the board's focus with Tab until it stands on the item; false when it never does.
    bool tabTo(SentenceBoardView::FocusKind kind, int index)
    {
        const SentenceBoardView::Focus target {kind, index};
        for (int i = 0;
             i < 200 && visible<SentenceBoardView>(m_main) && visible<SentenceBoardView>(m_main)->focus() != target;
             ++i)
            key(m_main, Qt::Key_Tab);
        SentenceBoardView* v = visible<SentenceBoardView>(m_main);
        return v && v->focus() == target && !v->focusRect().isEmpty();
    }

    // One answer of game 1 … 8: a right one, or a wrong one; false when there is none to give.
    bool answer(int game, bool right)
    {
        using namespace Qt::StringLiterals;
        const Session& s = m_session;
        using Kind = SentenceBoardView::FocusKind;
        if (game == 1 || game == 2) {
            // A letter still hidden somewhere (or expected next), or one found in no row.
            QString letter;
            if (right) {
                for (int l = 1; l <= 3 && letter.isEmpty(); ++l) {
                    if (isTrue(s.LangueFinie[std::size_t(l)]))
                        continue;
                    if (game == 2) {
                        const QString attendu
                            = qobject_cast<Anagramme*>(visible<LetterBoardView>(m_main)->board())->AttenduAnagramme(l);
                        if (!attendu.isEmpty())
                            letter = attendu.startsWith(u' ') ? u"E"_s : LettreSansAccent(attendu.at(0));
                        continue;
                    }
                    for (int i = 1; i <= 30 && letter.isEmpty(); ++i) {
                        if (visible<LetterBoardView>(m_main)->penduText(i + 30 * (l - 1)) == u"?"_s)
                            letter = s.LettresCle[std::size_t(l)][std::size_t(i)];
                    }
                }
            } else {
                for (char16_t c = u'Z'; c >= u'A' && letter.isEmpty(); --c) {
                    bool somewhere = false;
                    for (int l = 1; l <= 3; ++l) {
                        for (int i = 1; i <= 50; ++i)
                            somewhere = somewhere || s.LettresCle[std::size_t(l)][std::size_t(i)] == QString(QChar(c));
                    }
                    if (!somewhere)
                        letter = QString(QChar(c));
                }
            }
            if (letter.size() != 1 || letter.at(0) < u'A' || letter.at(0) > u'Z')
                return false;
            key(m_main, Qt::Key_A + (letter.at(0).unicode() - u'A'));
            return true;
        }
        if (game == 3) {
            // The letters under the selected "?", one by one; another "?" (Tab) when none will do (a
            // column may hold only its right letter).
            auto* chenille = qobject_cast<Chenille*>(visible<LetterBoardView>(m_main)->board());
            for (int cells = 0; cells < 30; ++cells) {
                const int n = chenille->selectedCell();
                const int slot = chenille->SlotChenille();
                const int c = (n - 1) % 30 + 1;
                const QString attendu = s.LettresCle[std::size_t(slot)][std::size_t(c)].trimmed();
                for (int tries = 0; tries < 4; ++tries) {
                    key(m_main, Qt::Key_Down);
                    const int k = visible<LetterBoardView>(m_main)->focusedBandCell();
                    if (k > 0 && (chenille->AnaL1(k).caption.trimmed() == attendu) == right) {
                        key(m_main, Qt::Key_Return);
                        return true;
                    }
                }
                key(m_main, Qt::Key_Tab);
            }
            return false;
        }
        SentenceBoardView* v = visible<SentenceBoardView>(m_main);
        if (!v)
            return false;
        const SentenceAnswer a = SentenceAnswer::find(game, *v, s, right);
        if (a.cell > 0) {
            const int target = a.cell;
            if (v->focus().kind != Kind::Cell)
                key(m_main, Qt::Key_Tab);
            // Across the grid with the arrows.
            for (int guard = 0; guard < 40 && v->focus().index != target; ++guard) {
                const int at = v->focus().index - 1;
                const int dr = (target - 1) / Fouillis::kGridColumns - at / Fouillis::kGridColumns;
                const int dc = (target - 1) % Fouillis::kGridColumns - at % Fouillis::kGridColumns;
                key(m_main, dr > 0 ? Qt::Key_Down : dr < 0 ? Qt::Key_Up : dc > 0 ? Qt::Key_Right : Qt::Key_Left);
            }
            if (v->focus().index != target)
                return false;
            key(m_main, Qt::Key_Space);
            return true;
        }
        // A piece is picked up first, then dropped on its slot as a word of rows 2-3 is chosen.
        if (a.piece > 0) {
            if (!tabTo(Kind::Piece, a.piece))
                return false;
            key(m_main, Qt::Key_Return);
            if (v->pickedPiece() != a.piece)
                return false;
        }
        if (a.label <= 0 || !tabTo(Kind::Label, a.label))
            return false;
        key(m_main, Qt::Key_Return);
        return true;
    }

private:
    QWidget* m_main;
    const Session& m_session;
};
