#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

struct Session;
class RecordSet;
class RandomSource;

// Drawing the text of game `jeu` (1 … 8) from the learner's selection and preparing its key words. The
// selection is the corpus cursor: every draw moves it forward and leaves it where the text was taken.
// `step` runs between two records examined (the tests count them).
//
// No scan runs for ever: when no record of the selection fits the game after one full pass, the draw
// returns false and leaves the session's text unchanged; MessageAucunTexte() then tells the learner.

using StepCallback = std::function<void()>;

// Draws a record whose key word 1 exists in the three slots' languages (and, for the game "Image", that
// has a picture); sets NumTexte. Games 1, 2, 3, 4, 7, 8.
bool TireTexte(Session& session, RecordSet& selection, RandomSource& random, int jeu, const StepCallback& step = {});
// Draws a record fit for the sentence games in the three slots' languages; sets NumTexte. Games 5, 6.
bool TireTextePhrase(Session& session, RecordSet& selection, RandomSource& random, int jeu,
                     const StepCallback& step = {});
// Reads the current record's texts of the three slots and its tone codes; EtatLangue(1..3) = 0.
void ChargeTextes(Session& session, const RecordSet& selection);
// Chooses the key word (1 … 3) of the current record; while it is longer than LongueurMax in some
// slot, draws another text (TireTexte, ChargeTextes) and starts over. False when no record of the
// selection has a key word short enough.
// With `keepText` (the review draw chose the text), the key word is drawn again on the same record, which
// has one short enough, instead of drawing another text.
bool ChoisitMots(Session& session, RecordSet& selection, RandomSource& random, int jeu, const StepCallback& step = {},
                 bool keepText = false);
// Builds MotsCle, AccentMots, LongueurMots and the letter arrays from the chosen key word.
void PrepareLettres(Session& session);

// The Num of every record of the selection, in its order.
QList<int> selectionTexts(const RecordSet& selection);
// The review draw: the first text of `order` (Nums, as reviewOrder gives them) that is in the selection,
// not `excluded`, and fits game `jeu` (sentence games with `phrase`; the letter games with a key word
// short enough); the text just played (NumTexte) comes last. Moves the cursor onto it and sets NumTexte.
// False, with the session's text unchanged, when none fits.
bool drawForReview(Session& session, RecordSet& selection, int jeu, bool phrase, const QList<int>& order,
                   const QSet<int>& excluded, const StepCallback& step = {});

// The learner's message when no text of the selection fits the game, and its title.
QString MessageAucunTexte(const QString& jeu);
// The same for the games tried one after another in random mode (« A », « B » et « C »).
QString MessageAucunTexte(const QStringList& jeux);
QString TitreAucunTexte();
