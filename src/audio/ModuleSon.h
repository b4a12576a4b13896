#pragma once

class SoundOutput;

// What the sound module ("vocarelle-son") offers the program that loads it: the making and the
// destruction of its one real output, by names free of C++ decoration.
inline constexpr char kCreeSortieSon[] = "vocarelle_sortie_son_cree";
inline constexpr char kDetruitSortieSon[] = "vocarelle_sortie_son_detruit";

extern "C" {
SoundOutput* vocarelle_sortie_son_cree();
void vocarelle_sortie_son_detruit(SoundOutput* sortie);
}
