/*
 * Gives a loader, by undecorated names, a new QtSoundOutput and its deletion.
 */
#include "audio/ModuleSon.h"

#include "audio/QtSoundOutput.h"

extern "C" {

__attribute__((visibility("default"))) SoundOutput* vocarelle_sortie_son_cree()
{
    return new QtSoundOutput;
}

__attribute__((visibility("default"))) void vocarelle_sortie_son_detruit(SoundOutput* sortie)
{
    delete sortie;
}
}
