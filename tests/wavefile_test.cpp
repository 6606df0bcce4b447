// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/wavefile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace trelk {
namespace {

// Writes the low `size` bytes of `value`, least significant first. For example, le(0x1234, 2)
// gives "\x34\x12", and a negative int cast to uint32 gives its two's-complement bytes.
std::string le(std::uint32_t value, int size) {
  std::string out;
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

// Builds a chunk as its id, the body length without the pad byte, then the body. An odd body gets
// one zero byte, so "abc" takes 4 + 4 + 3 + 1 = 12 bytes and the next chunk starts on an even
// offset.
std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2) out += '\0';
  return out;
}

// `frame` is the bytes per frame, which is both the block align and the byte-rate factor. For 2
// channels of 16 bits, frame is 4 and the byte rate at 22050 Hz is 88200.
std::string fmt(int format, int channels, int rate, int bits) {
  const int frame = channels * bits / 8;
  return chunk("fmt ", le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * frame, 4) + le(frame, 2) + le(bits, 2));
}

// The extensible header, naming `format` in its subformat.
std::string fmtExtensible(int format, int channels, int rate, int bits) {
  const int frame = channels * bits / 8;
  const std::string guidTail = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";
  // The extension follows the plain fields: its size 22, the valid bits, a channel mask of 0, then
  // the subformat, which starts with `format` as two bytes.
  return chunk("fmt ", le(0xfffe, 2) + le(channels, 2) + le(rate, 4) + le(rate * frame, 4) + le(frame, 2) +
                           le(bits, 2) + le(22, 2) + le(bits, 2) + le(0, 4) + le(format, 2) +
                           std::string(guidTail.data(), 14));
}

// The RIFF size counts "WAVE" and every chunk, which is the file length minus 8.
std::string riff(const std::string& chunks) { return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

// Four bytes are one frame of 16-bit stereo or two frames of 16-bit mono.
const std::string kFourBytes("\x01\x02\x03\x04", 4);

struct Good {
  const char* name;
  std::string file;
  Wave::Sample sample;
  int channels, rate;
  std::string frames;
};

TEST(ReadWave, ReadsTheFormatsASoundDeviceTakes) {
  // In "cut short", the data chunk claims 1000 bytes but holds 3, and 16-bit mono frames are 2
  // bytes, so 2 bytes are kept. In "odd data length", 6 bytes of 16-bit stereo, with 4 bytes a
  // frame, keep 4.
  const Good cases[] = {
      {"16-bit mono", riff(fmt(1, 1, 22050, 16) + chunk("data", kFourBytes)), Wave::Sample::Int16, 1, 22050, kFourBytes},
      {"8-bit stereo", riff(fmt(1, 2, 8000, 8) + chunk("data", kFourBytes)), Wave::Sample::UInt8, 2, 8000, kFourBytes},
      {"32-bit PCM", riff(fmt(1, 1, 48000, 32) + chunk("data", kFourBytes)), Wave::Sample::Int32, 1, 48000, kFourBytes},
      {"float", riff(fmt(3, 1, 44100, 32) + chunk("data", kFourBytes)), Wave::Sample::Float, 1, 44100, kFourBytes},
      {"extensible PCM", riff(fmtExtensible(1, 2, 44100, 16) + chunk("data", kFourBytes)), Wave::Sample::Int16, 2, 44100,
       kFourBytes},
      {"extensible float", riff(fmtExtensible(3, 1, 44100, 32) + chunk("data", kFourBytes)), Wave::Sample::Float, 1, 44100,
       kFourBytes},
      // Unknown chunks are skipped, an odd one with its pad byte.
      {"chunks around", riff(chunk("LIST", "abc") + fmt(1, 1, 11025, 16) + chunk("fact", "xxxx") + chunk("data", kFourBytes)),
       Wave::Sample::Int16, 1, 11025, kFourBytes},
      // A data chunk that claims more than the file holds keeps its whole frames.
      {"cut short", riff(fmt(1, 1, 22050, 16) + "data" + le(1000, 4) + "\x01\x02\x03"), Wave::Sample::Int16, 1, 22050,
       "\x01\x02"},
      {"odd data length", riff(fmt(1, 2, 22050, 16) + chunk("data", kFourBytes + "\x05\x06")), Wave::Sample::Int16, 2, 22050,
       kFourBytes},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(c.name);
    const auto wave = readWave(c.file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->sample, c.sample);
    EXPECT_EQ(wave->channels, c.channels);
    EXPECT_EQ(wave->sampleRate, c.rate);
    EXPECT_EQ(wave->frames, c.frames);
  }
}

TEST(ReadWave, RefusesWhatIsNoPlayableWave) {
  // In "no frame", 2 bytes are less than one 4-byte stereo frame. "extensible too short" is a
  // 16-byte plain body tagged 0xfffe. In "not WAVE", the size covers only the form type.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"only a header", riff("")},
      {"not RIFF", "RIFX" + riff(fmt(1, 1, 22050, 16) + chunk("data", kFourBytes)).substr(4)},
      {"not WAVE", "RIFF" + le(4, 4) + "AVI " + fmt(1, 1, 22050, 16) + chunk("data", kFourBytes)},
      {"no data", riff(fmt(1, 1, 22050, 16))},
      {"data before its format", riff(chunk("data", kFourBytes) + fmt(1, 1, 22050, 16))},
      {"no frame", riff(fmt(1, 2, 22050, 16) + chunk("data", "\x01\x02"))},
      {"24-bit", riff(fmt(1, 1, 22050, 24) + chunk("data", "\x01\x02\x03"))},
      {"a-law", riff(fmt(6, 1, 8000, 8) + chunk("data", kFourBytes))},
      {"extensible a-law", riff(fmtExtensible(6, 1, 8000, 8) + chunk("data", kFourBytes))},
      {"no channel", riff(fmt(1, 0, 22050, 16) + chunk("data", kFourBytes))},
      {"no rate", riff(fmt(1, 1, 0, 16) + chunk("data", kFourBytes))},
      {"format chunk too short", riff(chunk("fmt ", le(1, 2) + le(1, 2)) + chunk("data", kFourBytes))},
      {"extensible too short", riff(chunk("fmt ", fmt(0xfffe, 1, 22050, 16).substr(8)) + chunk("data", kFourBytes))},
      {"chunk larger than the file", riff("LIST" + le(0xffffffff, 4) + fmt(1, 1, 22050, 16) + chunk("data", kFourBytes))},
  };
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(readWave(file));
  }
}

// Each value becomes two little-endian bytes, so -2 gives "\xFE\xFF".
std::string samples16(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += le(static_cast<std::uint32_t>(v), 2);
  return out;
}

struct Widened {
  const char* name;
  Wave::Sample sample;
  int channels;
  std::string frames;
  int channelsOut;
  std::string framesOut;
};

TEST(Pcm16Wave, WritesEveryPlayableWaveAsPlain16BitPcm) {
  // Each float goes in as the little-endian bytes of its bit pattern.
  const auto floats = [](std::initializer_list<float> values) {
    std::string out;
    for (float v : values) out += le(std::bit_cast<std::uint32_t>(v), 4);
    return out;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // 8-bit samples are unsigned around 0x80: (b - 128) * 256 maps 0xff to 32512 and 0x7f to -256.
  // 32-bit samples keep their top 16 bits, so 0x00018000 gives 1. Floats times 32767 clamp to
  // ±32767: 0.5 gives 16384, and NaN gives 0. Up to six channels are kept; more are averaged to
  // one, so seven channels of 0 with one of -70 give -10.
  const Widened cases[] = {
      {"16-bit stays as it is", Wave::Sample::Int16, 2, samples16({1, -2, 300, -32768}), 2,
       samples16({1, -2, 300, -32768})},
      {"8-bit is widened", Wave::Sample::UInt8, 1, std::string("\x00\x80\xff\x7f", 4), 1,
       samples16({-32768, 0, 32512, -256})},
      {"32-bit keeps its high half", Wave::Sample::Int32, 1,
       le(0x7fffffff, 4) + le(0x80000000, 4) + le(0x00018000, 4) + le(0xffffffff, 4), 1,
       samples16({32767, -32768, 1, -1})},
      {"float is scaled, clamped, and NaN silent", Wave::Sample::Float, 1,
       floats({1.0f, -1.0f, 0.5f, 2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), inf, -inf}), 1,
       samples16({32767, -32767, 16384, 32767, -32767, 0, 32767, -32767})},
      {"six channels are kept", Wave::Sample::Int16, 6, samples16({1, 2, 3, 4, 5, 6}), 6,
       samples16({1, 2, 3, 4, 5, 6})},
      {"seven channels are mixed to one", Wave::Sample::Int16, 7,
       samples16({100, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, -70}), 1, samples16({100, -10})},
      {"eight 8-bit channels are mixed to one", Wave::Sample::UInt8, 8, std::string(8, '\xff'), 1,
       samples16({32512})},
  };
  for (const Widened& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = pcm16Wave(Wave{c.sample, c.channels, 22050, c.frames});
    // The output must be exactly a plain 16-bit PCM fmt chunk and one data chunk at the same rate,
    // with no other chunks.
    EXPECT_EQ(file, riff(fmt(1, c.channelsOut, 22050, 16) + chunk("data", c.framesOut)));
  }
}

// The build's own cues, as the game reads them.
TEST(ReadWave, ReadsTheGamesSounds) {
  for (int n = 1; n <= 4; ++n) {
    // TRELK_BUILD_DIR must name the directory where sound1.wav to sound4.wav are built.
    std::ifstream in(std::string(TRELK_BUILD_DIR "/sound") + std::to_string(n) + ".wav", std::ios::binary);
    ASSERT_TRUE(in) << "sound" << n;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto wave = readWave(bytes);
    ASSERT_TRUE(wave) << "sound" << n;
    EXPECT_EQ(wave->sample, Wave::Sample::Int16);
    EXPECT_EQ(wave->channels, 1);
    // A plain file has 12 bytes of RIFF header, a 24-byte fmt chunk and an 8-byte data header, so
    // everything past 44 bytes is frames.
    EXPECT_EQ(wave->frames.size(), bytes.size() - 44) << "sound" << n;
    // A round trip through pcm16Wave must give back the file byte for byte.
    EXPECT_EQ(pcm16Wave(*wave), bytes) << "sound" << n << " is no longer plain 16-bit PCM";
  }
}

}  // namespace
}  // namespace trelk
