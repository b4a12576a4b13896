#pragma once

#include "store/SettingsTable.h"

#include <QList>
#include <QString>
#include <QVariant>

class SettingsStore;

// One setting of the current user to write, and its value.
struct Ecriture
{
    const SettingDef* reglage;
    QVariant valeur;

    // The key's name, as the file spells it.
    QString cle() const { return reglage->nameText(); }
};

// Writes the settings of one confirmation in the current user's table, all or none.
bool EnregistreReglages(SettingsStore& store, const QList<Ecriture>& ecritures, QString* error = nullptr);
