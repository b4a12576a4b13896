#pragma once

class Clock;
class RandomSource;
class SoundOutput;
class SortieReservable;
class MessageBoxes;

// The collaborators injected beside the session: production objects in the program, fakes in tests.
struct Services
{
    Clock& clock;
    RandomSource& random;
    SoundOutput& sound;
    MessageBoxes& messages;
    // The same output as `sound`, which the listening programme holds alone while it plays (null: it
    // cannot be held, as in tools that play nothing).
    SortieReservable* sortie {nullptr};
};
