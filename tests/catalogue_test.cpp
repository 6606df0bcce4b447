// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's look-ups, and CMake's reading of it: the lists CMake took from catalogue.json
// at configure time (catalogue/catalogue.cmake) come in here as TRELK_CMAKE_* and must be the
// header's own, or the build would paint, embed and install other files than the game reads.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace trelk::catalogue {
namespace {

template <class Rows, class Field>
std::string joined(const Rows& rows, Field field) {
  std::string out;
  for (const auto& row : rows) out += (out.empty() ? "" : ",") + std::string(row.*field);
  return out;
}

TEST(Catalogue, CMakeReadsTheHeadersNames) {
  EXPECT_EQ(TRELK_CMAKE_WAVE_FILES, joined(kCues, &CueWave::file));
  EXPECT_EQ(TRELK_CMAKE_PEG_COLOURS, joined(kPegColours, &PegColour::name));
  EXPECT_STREQ(TRELK_CMAKE_PROGRAM_ID, kProgramId);
  EXPECT_STREQ(TRELK_CMAKE_SOUND_LIBRARY, kSoundLibrary);
}

TEST(Catalogue, TheHelpOfALanguageIsItsOwnFileAndEnglishsIsTheHelp) {
  EXPECT_EQ(helpFile("de"), "help_de.rtf");
  EXPECT_EQ(helpFile("fil"), "help_fil.rtf");
  EXPECT_EQ(helpFile("en"), kHelpFile);
}

TEST(Catalogue, NamesAndFilesAreEachTheirOwn) {
  std::set<std::string> cueNames, files, colours;
  for (const CueWave& row : kCues) {
    cueNames.insert(row.name);
    files.insert(row.file);
  }
  for (const PegColour& colour : kPegColours) colours.insert(colour.name);
  EXPECT_EQ(cueNames.size(), kCues.size());
  EXPECT_EQ(files.size(), kCues.size());
  EXPECT_EQ(colours.size(), kPegColours.size());
}

TEST(Catalogue, CueIndexIsTheRowAndNothingForANonCue) {
  for (std::size_t i = 0; i < kCues.size(); ++i) {
    SCOPED_TRACE(kCues[i].name);
    EXPECT_EQ(cueIndex(kCues[i].cue), i);
    EXPECT_EQ(&cueWave(kCues[i].cue), &kCues[i]);
  }
  for (int value : {-1, static_cast<int>(kCues.size()), 100}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(cueIndex(static_cast<Cue>(value)), kCues.size());
  }
}

TEST(Catalogue, PegColourOfANumberOutsideOneToFiveIsTheDefault) {
  const struct {
    int number;
    const char* name;
  } cases[] = {{1, "red"}, {2, "orange"}, {5, "green"}, {0, "orange"}, {6, "orange"}, {-1, "orange"}, {32767, "orange"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_STREQ(pegColour(c.number).name, c.name);
  }
  EXPECT_EQ(pegColour(kDefaultPegColour).number, kDefaultPegColour);
}

}  // namespace
}  // namespace trelk::catalogue
