// SPDX-License-Identifier: GPL-3.0-or-later
// The sound component over a sample cache of the test's own: what reaches the sound server, under
// which name, and what stays silent.
#include "ui/platform/wavemixer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "formats/wavefile.h"
#include "store/readfile.h"
#include "tests/temp_dir.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::writeFile;

// What the cache was given, and what it was asked to play.
struct CacheLog {
  struct Cached {
    std::string name, path, bytes;
  };
  std::vector<Cached> cached;
  std::vector<std::string> played;
  bool refuse = false;
};

class FakeCache : public SampleCache {
 public:
  explicit FakeCache(CacheLog& log) : log_(log) {}
  bool cache(const std::string& name, const std::string& path) override {
    // Read while the call lasts, as the sound server's reader does.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    log_.cached.push_back({name, path, bytes.str()});
    return !log_.refuse;
  }
  void play(const std::string& name) override { log_.played.push_back(name); }

 private:
  CacheLog& log_;
};

std::string le(std::uint32_t value, int size) {
  std::string out;
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
  return out;
}

// A mono wave at 22050 Hz of `bits`-bit PCM holding `frames`.
std::string wave(const std::string& frames, int bits = 16) {
  const int frame = bits / 8;
  const std::string format = le(1, 2) + le(1, 2) + le(22050, 4) + le(22050 * frame, 4) + le(frame, 2) + le(bits, 2);
  const std::string chunks = "fmt " + le(16, 4) + format + "data" + le(static_cast<std::uint32_t>(frames.size()), 4) + frames;
  return "RIFF" + le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}


class CacheMixerTest : public testing::Test {
 public:
  TempDir dir;
  CacheLog log;
  std::unique_ptr<WaveMixer> mixer = makeCacheMixer(std::make_unique<FakeCache>(log));

  // Loads `bytes` as a regular file named `file` for `cue`.
  void loadFile(catalogue::Cue cue, const char* file, const std::string& bytes) {
    writeFile(dir / file, bytes);
    mixer->load(cue, dir / file);
  }
};

TEST_F(CacheMixerTest, ALoadedCuePlaysItsCheckedBytesFromTheCache) {
  const std::string file = wave("\x01\x02\x03\x04");
  loadFile(catalogue::Cue::Select, "sound1.wav", file);
  ASSERT_EQ(log.cached.size(), 1u);
  const CacheLog::Cached& cached = log.cached[0];
  EXPECT_EQ(cached.bytes, file);
  EXPECT_NE(cached.path, (dir / "sound1.wav").string()) << "the cache read the player's own file";
  EXPECT_EQ(cached.name, sampleName(file));
  mixer->play(catalogue::Cue::Select);
  mixer->play(catalogue::Cue::Select);
  EXPECT_EQ(log.played, (std::vector<std::string>{cached.name, cached.name}));
}

// Each cue keeps the sound it was loaded with, whatever the others were loaded with, in any order.
TEST_F(CacheMixerTest, EachCuePlaysTheSoundItWasLoadedWith) {
  std::vector<std::string> names;
  for (const catalogue::CueWave& row : catalogue::kCues) {
    const std::string file = wave(std::string(2, static_cast<char>('A' + names.size())));
    loadFile(row.cue, row.file, file);
    names.push_back(sampleName(file));
  }
  for (std::size_t i = catalogue::kCues.size(); i-- > 0;) {
    SCOPED_TRACE(catalogue::kCues[i].name);
    log.played.clear();
    mixer->play(catalogue::kCues[i].cue);
    EXPECT_EQ(log.played, std::vector<std::string>{names[i]});
  }
}

TEST_F(CacheMixerTest, TheCacheGetsThe16BitFormOfAWaveItsReaderMightNotTake) {
  const std::string eightBit = wave(std::string("\x80\xff", 2), 8);
  loadFile(catalogue::Cue::Jump, "sound2.wav", eightBit);
  ASSERT_EQ(log.cached.size(), 1u);
  EXPECT_EQ(log.cached[0].bytes, pcm16Wave(*readWave(eightBit)));
  EXPECT_EQ(log.cached[0].name, sampleName(log.cached[0].bytes));
}

struct Silent {
  const char* name;
  void (*make)(const fs::path& at);  // puts something at `at`
};

// What is no playable wave in a regular file within the cap never reaches the sound server.
TEST_F(CacheMixerTest, WhatIsNoPlayableWaveFileLeavesTheCueSilent) {
  const Silent cases[] = {
      {"missing", [](const fs::path&) {}},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
      {"a directory", [](const fs::path& at) { fs::create_directory(at); }},
      {"over the cap",
       [](const fs::path& at) { writeFile(at, wave(std::string(kMaxWaveBytes - 44 + 2, '\0'))); }},
      {"no wave", [](const fs::path& at) { writeFile(at, "RIFF, but nothing more"); }},
      {"a wave of 24-bit samples", [](const fs::path& at) { writeFile(at, wave("\x01\x02\x03", 24)); }},
  };
  int n = 0;
  for (const Silent& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path at = dir / ("sound" + std::to_string(++n) + ".wav");
    c.make(at);
    mixer->load(catalogue::Cue::Blocked, at);
    mixer->play(catalogue::Cue::Blocked);
    EXPECT_TRUE(log.cached.empty());
    EXPECT_TRUE(log.played.empty());
  }
}

TEST_F(CacheMixerTest, ACueTheCacheRefusedStaysSilent) {
  log.refuse = true;
  loadFile(catalogue::Cue::Undo, "sound4.wav", wave("\x01\x02"));
  EXPECT_EQ(log.cached.size(), 1u);
  mixer->play(catalogue::Cue::Undo);
  EXPECT_TRUE(log.played.empty());
}

// A cue loaded again with a file that is gone must not go on playing the old sound.
TEST_F(CacheMixerTest, ReloadingACueReplacesOrSilencesItsSound) {
  loadFile(catalogue::Cue::Select, "sound1.wav", wave("\x01\x02"));
  loadFile(catalogue::Cue::Select, "sound1.wav", wave("\x03\x04"));
  ASSERT_EQ(log.cached.size(), 2u);
  mixer->play(catalogue::Cue::Select);
  EXPECT_EQ(log.played, std::vector<std::string>{log.cached[1].name});
  fs::remove(dir / "sound1.wav");
  mixer->load(catalogue::Cue::Select, dir / "sound1.wav");
  mixer->play(catalogue::Cue::Select);
  EXPECT_EQ(log.played.size(), 1u);
}

TEST_F(CacheMixerTest, ValuesThatAreNoCueAreIgnored) {
  for (int value : {-1, static_cast<int>(catalogue::kCues.size())}) {
    SCOPED_TRACE(value);
    loadFile(static_cast<catalogue::Cue>(value), "sound.wav", wave("\x01\x02"));
    mixer->play(static_cast<catalogue::Cue>(value));
  }
  EXPECT_TRUE(log.cached.empty());
  EXPECT_TRUE(log.played.empty());
}

// Samples are named by their bytes: the same sound shares its name across cues and copies of
// the game, and a changed file sounds as changed.
TEST(SampleName, IsTheSameForTheSameBytesOnly) {
  const std::string a = wave("\x01\x02"), b = wave("\x01\x03");
  EXPECT_EQ(sampleName(a), sampleName(std::string(a)));
  EXPECT_NE(sampleName(a), sampleName(b));
  EXPECT_NE(sampleName(a), sampleName(a + '\0'));
  const std::string name = sampleName(a);
  EXPECT_EQ(name.rfind("trelk-", 0), 0u) << name;
  EXPECT_EQ(name.size(), 6u + 32u) << name;
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef", 6), std::string::npos) << name;
}

}  // namespace
}  // namespace trelk
