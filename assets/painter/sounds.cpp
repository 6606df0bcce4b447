// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/painter/sounds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/painter/woodwork.h"
#include "formats/wavefile.h"

namespace trelk::art {

namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

struct Mode {
  double frequency;
  double decay;  // seconds to fall to 1/e
  double level;
};

// A struck piece of wood: a few damped modes, each starting at zero phase.
void strike(std::vector<float>& out, double at, const std::vector<Mode>& modes, double glide) {
  const auto start = static_cast<std::size_t>(at * kSampleRate);
  for (std::size_t i = start; i < out.size(); ++i) {
    const double t = static_cast<double>(i - start) / kSampleRate;
    double v = 0;
    for (const Mode& m : modes) {
      // the pitch sinks a little as the note dies, as a peg settling in its hole does
      const double phase = kTau * m.frequency * (t - glide * t * t);
      v += m.level * std::exp(-t / m.decay) * std::sin(phase);
    }
    out[i] += static_cast<float>(v);
  }
}

// A short burst of noise: the contact itself.
void click(std::vector<float>& out, double at, double length, double level, double brightness,
           std::uint32_t seed) {
  Rng rng(seed);
  const auto start = static_cast<std::size_t>(at * kSampleRate);
  const auto n = static_cast<std::size_t>(length * kSampleRate);
  double low = 0;
  for (std::size_t k = 0; k < n && start + k < out.size(); ++k) {
    const double white = rng.uniform() * 2 - 1;
    low += (white - low) * (1.0 - brightness);
    const double env = std::exp(-static_cast<double>(k) / (n / 4.0));
    out[start + k] += static_cast<float>(level * env * (white * brightness + low));
  }
}

void fadeEnds(std::vector<float>& s, double in, double out) {
  const auto nIn = static_cast<std::size_t>(in * kSampleRate);
  const auto nOut = static_cast<std::size_t>(out * kSampleRate);
  for (std::size_t i = 0; i < nIn && i < s.size(); ++i)
    s[i] *= static_cast<float>(static_cast<double>(i) / nIn);
  for (std::size_t i = 0; i < nOut && i < s.size(); ++i)
    s[s.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / nOut);
}

void normalise(std::vector<float>& s, double peak) {
  float most = 0;
  for (float v : s) most = std::max(most, std::fabs(v));
  if (most > 0)
    for (float& v : s) v = static_cast<float>(v * peak / most);
}

// A knock on wood: struck modes over a short burst of contact noise.
struct Knock {
  double length;
  std::vector<Mode> modes;
  double glide;
  double contact;     // seconds of contact noise
  double brightness;  // of that noise, 0 dull to 1 bright
  std::uint32_t seed;
  double peak;
};

std::vector<float> knock(const Knock& k) {
  std::vector<float> s(static_cast<std::size_t>(k.length * kSampleRate));
  strike(s, 0.0, k.modes, k.glide);
  click(s, 0.0, k.contact, 0.7, k.brightness, k.seed);
  fadeEnds(s, 0.0008, 0.02);
  normalise(s, k.peak);
  return s;
}

std::vector<float> tick() {
  return knock({0.075, {{1760, 0.012, 1.0}, {3950, 0.006, 0.55}, {6100, 0.0035, 0.3}}, 0.0,
                0.002, 0.7, 11, 0.55});
}

std::vector<float> thock() {
  return knock({0.16, {{182, 0.03, 1.0}, {430, 0.016, 0.5}, {980, 0.007, 0.25}}, 0.5, 0.008,
                0.12, 22, 0.75});
}

std::vector<float> buzz() {
  const double length = 0.24;
  std::vector<float> s(static_cast<std::size_t>(length * kSampleRate));
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    for (int n = 1; n <= 12; ++n) {
      const double odd = (n % 2 == 1) ? 1.0 : 0.35;  // hollow, like a square wave
      v += odd * std::sin(kTau * 98.0 * n * t) / std::pow(n, 1.35);
    }
    const double flutter = 0.78 + 0.22 * std::sin(kTau * 24.0 * t);
    const double env = std::min(1.0, t / 0.012) * std::min(1.0, (length - t) / 0.07);
    s[i] = static_cast<float>(v * flutter * env);
  }
  fadeEnds(s, 0.001, 0.005);
  normalise(s, 0.45);
  return s;
}

std::vector<float> swishBackwards() {
  // A swish that dies away, built as it would sound and then reversed: it swells and stops.
  const double length = 0.3;
  std::vector<float> s(static_cast<std::size_t>(length * kSampleRate));
  Rng rng(44);
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double centre = 3400.0 * std::exp(-t / 0.12) + 500.0;
    const double f = 2.0 * std::sin(std::numbers::pi * centre / kSampleRate);
    const double q = 0.35;
    const double white = rng.uniform() * 2 - 1;
    const double high = white - low - q * band;
    band += f * high;
    low += f * band;
    s[i] = static_cast<float>(band * std::exp(-t / 0.075));
  }
  strike(s, 0.0, {{1500, 0.006, 0.12}}, 0.0);  // the tick that ends it, once reversed
  std::reverse(s.begin(), s.end());
  fadeEnds(s, 0.01, 0.003);
  normalise(s, 0.6);
  return s;
}

}  // namespace

std::vector<float> soundSamples(catalogue::Cue cue) {
  switch (cue) {
    case catalogue::Cue::Select:
      return tick();
    case catalogue::Cue::Jump:
      return thock();
    case catalogue::Cue::Blocked:
      return buzz();
    case catalogue::Cue::Undo:
      return swishBackwards();
  }
  return {};
}

std::string waveFile(const std::vector<float>& samples) {
  std::string frames;
  frames.reserve(samples.size() * 4);
  for (float v : samples) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) frames += static_cast<char>(bits >> (8 * i) & 0xff);
  }
  return pcm16Wave(Wave{Wave::Sample::Float, 1, kSampleRate, frames});
}

}  // namespace trelk::art
