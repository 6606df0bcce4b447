// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and the player's name in the settings file.
#include "store/settingsio.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/store_fixture.h"

namespace trelk {
namespace {

using test::readFile;
using test::writeFile;

class SettingsTest : public test::IniFileTest {
 protected:
  Settings settings;
};

// What the board window takes from the settings: colour, sounds, indicators, identifiers.
std::tuple<int, bool, bool, bool> board(const Settings& s) {
  return {s.pegcolor, s.sounds, s.indicators, s.identifiers};
}
const std::tuple<int, bool, bool, bool> kDefaults{2, true, true, true};

TEST_F(SettingsTest, WithoutAFileTheDefaultsHold) {
  settings = {5, false, false, false, "Al"};
  readsettings(ini, settings);
  EXPECT_EQ(board(settings), kDefaults);
  EXPECT_EQ(readplayername(ini, settings), "Player");
  EXPECT_EQ(settings.playername, "Player");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SettingsTest, ReadsEachFromItsSectionAndKey) {
  writeFile(path, "[PEGCOLOR]\nPegColor=4\n[sounds]\nSOUNDS=false\n[indicator]\nIndicator=0\n[id]\nid=FALSE\n"
                  "[player]\nNAME=  Al  \n");
  readsettings(ini, settings);
  EXPECT_EQ(board(settings), std::make_tuple(4, false, false, false));
  EXPECT_EQ(readplayername(ini, settings), "Al");
}

TEST_F(SettingsTest, WritingGivesAllFourKeysInOrder) {
  settings.sounds = false;
  writesettings(ini, settings);
  EXPECT_EQ(readFile(path),
            "[Pegcolor]\npegcolor=2\n[Sounds]\nsounds=False\n[Indicator]\nindicator=True\n[ID]\nID=True\n");
}

TEST_F(SettingsTest, ColourOutsideOneToFiveIsKeptAndWrittenBack) {
  writeFile(path, "[Pegcolor]\npegcolor=7\n");
  readsettings(ini, settings);
  EXPECT_EQ(settings.pegcolor, 7);
  writesettings(ini, settings);
  ini.clearcache();
  EXPECT_EQ(ini.readini("Pegcolor", "pegcolor", ""), "7");
}

TEST_F(SettingsTest, NameEntry) {
  struct Case {
    const char* name;
    const char* box;
    const char* stored;  // what the box then shows and playername holds
    const char* line;    // the file's line for it
    const char* readBack;
  } cases[] = {
      {"plain", "Bob", "Bob", "name=Bob", "Bob"},
      {"empty", "", "Player", "name=Player", "Player"},
      {"spacesOnly", "     ", "Player", "name=Player", "Player"},
      {"trailingSpacesDropped", "Bob   ", "Bob", "name=Bob", "Bob"},
      {"leadingSpacesKeptUntilRead", "  Bob ", "  Bob", "name=  Bob", "Bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    ini.clearcache();
    EXPECT_EQ(setplayername(ini, settings, c.box), c.stored);
    EXPECT_EQ(settings.playername, c.stored);
    EXPECT_EQ(readFile(path), "[Player]\n" + std::string(c.line) + "\n");
    ini.clearcache();
    EXPECT_EQ(readplayername(ini, settings), c.readBack);
  }
}

// The name window proposes "Player" in the player's language; an empty box stores that word,
// and a typed name is stored as typed, whatever the language.
TEST_F(SettingsTest, AnEmptyBoxStoresTheProposedNameItWasGiven) {
  EXPECT_EQ(setplayername(ini, settings, "  ", "Spieler"), "Spieler");
  EXPECT_EQ(readFile(path), "[Player]\nname=Spieler\n");
  EXPECT_EQ(setplayername(ini, settings, "Bob", "Spieler"), "Bob");
  EXPECT_EQ(readFile(path), "[Player]\nname=Bob\n");
}

TEST(ColourText, ConvertsWholeSixteenBitNumbersElseTwo) {
  struct Case {
    const char* text;
    std::int16_t colour;
  } cases[] = {{"1", 1}, {"5", 5}, {"7", 7}, {"0", 0}, {"-1", -1}, {"+3", 3}, {"003", 3},
               {"32767", 32767}, {"-32768", -32768}, {"32768", 2}, {"-32769", 2}, {"", 2},
               {"abc", 2}, {"3.5", 2}, {"3x", 2}, {"0x3", 2}, {"+-3", 2}, {"+", 2}, {"-", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(colourFromText(c.text), c.colour);
  }
}

TEST(FlagText, ConvertsTrueFalseAndNumbersElseTheDefault) {
  struct Case {
    const char* text;
    bool whenTrueDefault;
    bool whenFalseDefault;
  } cases[] = {{"True", true, true},    {"TRUE", true, true},    {"tRuE", true, true},
               {"False", false, false}, {"false", false, false}, {"0", false, false},
               {"-0", false, false},    {"0.00", false, false},  {"1", true, true},
               {"-2", true, true},      {"0.5", true, true},     {"123456789012345678901", true, true},
               {"", true, false},       {"yes", true, false},    {"-", true, false},
               {".", true, false},      {"1.2.3", true, false},  {"Truee", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(flagFromText(c.text, true), c.whenTrueDefault);
    EXPECT_EQ(flagFromText(c.text, false), c.whenFalseDefault);
  }
  EXPECT_STREQ(flagText(true), "True");
  EXPECT_STREQ(flagText(false), "False");
}

// A colour that was no number, or a blank or wordy flag, reached the board as garbage.
TEST_F(SettingsTest, RegressionMalformedStoredValuesReadAsDefaults) {
  writeFile(path, "[Pegcolor]\npegcolor=99999\n[Sounds]\nsounds=\n[Indicator]\nindicator=maybe\n[ID]\nID=   \n");
  settings = {5, false, false, false, "Al"};
  readsettings(ini, settings);
  EXPECT_EQ(board(settings), kDefaults);
}

// Hand-edited files read wrong, and the options window's "Close" then wrote the wrong thing back.
TEST_F(SettingsTest, RegressionHandEditedFilesReadAndKeepTheirForm) {
  struct Case {
    const char* name;
    const char* before;
    int pegcolor;
    bool sounds;
    const char* after;  // after the options window's "Close" without a change
  } const cases[] = {
      // "pegcolor=4\r" read as the default, and the Close overwrote the 4 with 2.
      {"loneCrAtTheEnd", "[Pegcolor]\r\npegcolor=4\r", 4, true,
       "[Pegcolor]\r\npegcolor=4\r[Sounds]\r\nsounds=True\r\n[Indicator]\r\nindicator=True\r\n[ID]\r\nID=True\r\n"},
      // CR-only line ends made one line of the whole file.
      {"crOnly", "[Sounds]\rsounds=False\r[Pegcolor]\rpegcolor=3\r", 3, false,
       "[Sounds]\rsounds=False\r[Pegcolor]\rpegcolor=3\r[Indicator]\rindicator=True\r[ID]\rID=True\r"},
      // "[Sounds] ; cues" was no section, so the Close appended a second [Sounds].
      {"noteAfterSection", "[Sounds] ; cues\nsounds=False\n", 2, false,
       "[Sounds] ; cues\nsounds=False\n[Pegcolor]\npegcolor=2\n[Indicator]\nindicator=True\n[ID]\nID=True\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(path, c.before);
    ini.clearcache();
    readsettings(ini, settings);
    EXPECT_EQ(board(settings), std::make_tuple(c.pegcolor, c.sounds, true, true));
    writesettings(ini, settings);
    EXPECT_EQ(readFile(path), c.after);
  }
}

TEST_F(SettingsTest, ReopenedBoardAndRenamedPlayerShowThePlayersChoice) {
  readsettings(ini, settings);
  EXPECT_EQ(readplayername(ini, settings), "Player");
  settings.pegcolor = 4;
  settings.sounds = false;
  writesettings(ini, settings);
  setplayername(ini, settings, "Bob");

  Settings reopened;
  readsettings(ini, reopened);
  EXPECT_EQ(board(reopened), std::make_tuple(4, false, true, true));
  EXPECT_EQ(readplayername(ini, reopened), "Bob");
}

}  // namespace
}  // namespace trelk
