#pragma once

#include "config/Reglages.h"

#include <QDateTime>
#include <QStringList>

// The configuration wizard's pages: the reference language, the first language to learn with its level,
// the second one with its level and whether it is used. Lists offer only languages not chosen yet, so the
// three languages differ.
namespace Assistant {
// The languages a page offers (sorted) and the one it shows first.
QStringList langues(int page, const QString& reference, const QString& premiere);
QString langueProposee(int page, const QString& reference, const QString& premiere);
// The levels a page offers and the one it shows first.
QStringList niveaux(int page);
QString niveauPropose(int page);
// The help text of a page.
QString aide(int page);
// The flag picture of a language name ("DrapeauF.BMP"), empty for another text.
QString drapeau(const QString& langue);

struct Choix
{
    QString reference;
    QString premiere;
    QString niveauPremiere;
    QString deuxieme;
    QString niveauDeuxieme;
    bool deuxiemeUtilisee {true};
    // The texts due for review first (the usual draws when not ticked).
    bool reviewFirst {false};
};
// Every setting "Terminer" writes for the learner, in order.
QList<Ecriture> ecritures(const Choix& choix, const QString& pathData, const QTime& maintenant);
} // namespace Assistant
