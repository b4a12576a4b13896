#pragma once

#include "Audio.h"

#include <QString>

// The effect sounds, synthesised: two short clicks that also cut a long explanation short, and the
// alarm clock's ring, shorter than one turn of the alarm picture so that each turn rings once.
namespace Effects {
// A dry wooden click ("clak1.wav").
Pcm click();
// A fuller double clack ("clack.WAV").
Pcm clack();
// The bell of an alarm clock, 0.8 s ("Reveil.wav").
Pcm alarmRing();
// The effect of a file name (without regard to case); an empty sound for any other name.
Pcm forName(const QString& name);
// Bumped whenever one of the sounds above changes, so that the files are made again.
inline constexpr int kVersion = 1;
} // namespace Effects
