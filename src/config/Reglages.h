#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class SettingsStore;

// One setting of the current user to write: its key, its kind and its value.
struct Ecriture
{
    QString cle;
    QString genre;
    QVariant valeur;
};

// Writes the settings of one confirmation in the current user's table, all or none.
bool EnregistreReglages(SettingsStore& store, const QList<Ecriture>& ecritures, QString* error = nullptr);
