// SPDX-License-Identifier: GPL-3.0-or-later
// The four sound cues, synthesised afresh by every build.
#pragma once

#include <QByteArray>

#include <vector>

#include "rules/rules.h"

namespace trelk::art {

inline constexpr int kSampleRate = 44100;

// Samples in [-1, 1] of the sound of `cue` (its file is in ui/soundcues.h): Select a light
// wooden tick, Jump a soft thock, Blocked a dull buzz, Undo a swish played backwards.
std::vector<float> soundSamples(Cue cue);

// A RIFF/WAVE file: 16-bit PCM, mono, kSampleRate.
QByteArray waveFile(const std::vector<float>& samples);

}  // namespace trelk::art
