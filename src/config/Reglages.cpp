/*
 * Writes a list of settings inside one store transaction, stopping at the first write that fails
 * and returning false.
 */
#include "config/Reglages.h"

#include "store/SettingsStore.h"

bool EnregistreReglages(SettingsStore& store, const QList<Ecriture>& ecritures, QString* error)
{
    return store.transaction(
        [&] {
            for (const Ecriture& e : ecritures) {
                if (!store.Ecrit(*e.reglage, e.valeur))
                    return false;
            }
            return true;
        },
        error);
}
