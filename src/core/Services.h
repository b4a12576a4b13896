#pragma once

class Clock;
class RandomSource;
class SoundOutput;
class MessageBoxes;

// The collaborators injected beside the session: production objects in the program, fakes in tests.
struct Services
{
    Clock& clock;
    RandomSource& random;
    SoundOutput& sound;
    MessageBoxes& messages;
};
