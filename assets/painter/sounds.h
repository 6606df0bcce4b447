// The four sound cues, synthesised afresh by every build.
#pragma once

#include <QByteArray>

#include <vector>

namespace trelk::art {

inline constexpr int kSampleRate = 44100;

// Samples in [-1, 1] of sound file `number`: 1 select (a light wooden tick), 2 jump (a soft
// thock), 3 blocked (a dull buzz), 4 undo (a swish played backwards). Empty for other numbers.
std::vector<float> soundSamples(int number);

// A RIFF/WAVE file: 16-bit PCM, mono, kSampleRate.
QByteArray waveFile(const std::vector<float>& samples);

}  // namespace trelk::art
