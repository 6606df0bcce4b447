#include "formats/wavefile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace trelk {
namespace {

std::string le(std::uint32_t value, int size) {
  std::string out;
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2) out += '\0';
  return out;
}

std::string fmt(int format, int channels, int rate, int bits) {
  const int frame = channels * bits / 8;
  return chunk("fmt ", le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * frame, 4) + le(frame, 2) + le(bits, 2));
}

// The extensible header, naming `format` in its subformat.
std::string fmtExtensible(int format, int channels, int rate, int bits) {
  const int frame = channels * bits / 8;
  const std::string guidTail = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";
  return chunk("fmt ", le(0xfffe, 2) + le(channels, 2) + le(rate, 4) + le(rate * frame, 4) + le(frame, 2) +
                           le(bits, 2) + le(22, 2) + le(bits, 2) + le(0, 4) + le(format, 2) +
                           std::string(guidTail.data(), 14));
}

std::string riff(const std::string& chunks) { return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

const std::string kFourBytes("\x01\x02\x03\x04", 4);

struct Good {
  const char* name;
  std::string file;
  Wave::Sample sample;
  int channels, rate;
  std::string frames;
};

TEST(ReadWave, ReadsTheFormatsASoundDeviceTakes) {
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

// The build's own cues, as the game reads them.
TEST(ReadWave, ReadsTheGamesSounds) {
  for (int n = 1; n <= 4; ++n) {
    std::ifstream in(std::string(TRELK_BUILD_DIR "/sound") + std::to_string(n) + ".wav", std::ios::binary);
    ASSERT_TRUE(in) << "sound" << n;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto wave = readWave(bytes);
    ASSERT_TRUE(wave) << "sound" << n;
    EXPECT_EQ(wave->sample, Wave::Sample::Int16);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->frames.size(), bytes.size() - 44) << "sound" << n;
  }
}

}  // namespace
}  // namespace trelk
