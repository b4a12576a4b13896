#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// Mono 16-bit sound as the setup program makes it, and its WAV file form.
struct Pcm
{
    int rate {22050};
    std::vector<std::int16_t> samples;

    double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
    // Appends `ms` milliseconds of silence.
    void appendSilence(int ms);
    void append(const Pcm& other) { samples.insert(samples.end(), other.samples.begin(), other.samples.end()); }
    // Cuts the near-silent start and end, keeping `leadMs` before the first and `tailMs` after the last
    // audible sample.
    void trimSilence(int leadMs, int tailMs);
    // Scales the sound so that its loudest sample reaches `peak` (0 … 1 of full scale).
    void normalise(double peak);
};

// The RIFF/WAVE file of a sound: PCM, 16 bits, mono.
QByteArray toWav(const Pcm& pcm);
// Reads back a file written by toWav (used to measure the sounds made). False on any other layout.
bool fromWav(const QByteArray& wav, Pcm* pcm);
