// SPDX-License-Identifier: GPL-3.0-or-later
// The sound cues, synthesised afresh by every build.
#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue.h"

namespace trelk::art {

inline constexpr int kSampleRate = 44100;

// Samples in [-1, 1] of the sound of `cue` (its file is in catalogue::kCues): Select a light
// wooden tick, Jump a soft thock, Blocked a dull buzz, Undo a swish played backwards.
std::vector<float> soundSamples(catalogue::Cue cue);

// A RIFF/WAVE file of `samples`: 16-bit PCM, mono, kSampleRate, written by formats/wavefile.
std::string waveFile(const std::vector<float>& samples);

}  // namespace trelk::art
