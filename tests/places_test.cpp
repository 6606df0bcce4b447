// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live, and what happens when the program directory cannot hold them.
#include "store/places.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "store/readfile.h"
#include "tests/store_fixture.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;
using test::entries;
using test::readFile;
using test::TempDir;
using test::writeFile;

const std::string kTable = "[Player]\nname=Ann\n[First]\nname=Ann\ntime=00:01:00\ndate=1/2/26\n";

struct Case {
  const char* name;
  const char* programIni;  // nullptr: none; "fifo": a FIFO; "huge": over the cap
  const char* dataIni;     // trelk.ini already in the data folder; nullptr: none
  bool programWritable;
  bool dataWritable;
  bool dataBesideProgram;  // the environment chose the program directory
  const char* usedDir;     // "program" or "data"
  std::string dataIniAfter;  // "" when there is none
  bool problem;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class SettlePlaces : public testing::TestWithParam<Case> {};

TEST_P(SettlePlaces, ChoosesCopiesAndTells) {
  const Case& c = GetParam();
  TempDir top;
  const fs::path program = top / "program";
  const fs::path data = c.dataBesideProgram ? program : top / "home" / "TAMBLO" / "trelk";
  fs::create_directories(program);
  const std::string_view programIni = c.programIni ? c.programIni : "";
  if (programIni == "fifo") {
    ASSERT_EQ(::mkfifo((program / "trelk.ini").c_str(), 0600), 0);
  } else if (programIni == "huge") {
    writeFile(program / "trelk.ini", kTable);
    fs::resize_file(program / "trelk.ini", kMaxSettingsBytes + 1);
  } else if (c.programIni) {
    writeFile(program / "trelk.ini", c.programIni);
  }
  if (c.dataIni) {
    fs::create_directories(data);
    writeFile(data / "trelk.ini", c.dataIni);
  }
  // Root writes through permission bits: which directory refuses is the probe's say.
  const auto probe = [&](const fs::path& dir) {
    if (dir == program && !c.programWritable) return EROFS;
    if (dir == data && !c.dataWritable) return EACCES;
    return whyNotWritable(dir);
  };

  const Places places = settlePlaces(program, data, probe);
  EXPECT_EQ(places.dataDir, std::string_view(c.usedDir) == "program" ? program : data);
  EXPECT_EQ(fs::exists(data / "trelk.ini") ? readFile(data / "trelk.ini") : "", c.dataIniAfter);
  if (c.problem) {
    EXPECT_NE(places.problem.find(program.string() + " (" + std::strerror(EROFS) + ")"), std::string::npos)
        << places.problem;
    if (!c.dataBesideProgram) {
      EXPECT_NE(places.problem.find(data.string() + " (" + std::strerror(EACCES) + ")"), std::string::npos)
          << places.problem;
    }
    EXPECT_EQ(places.problem.find('\n'), std::string::npos) << "one line";
  } else {
    EXPECT_EQ(places.problem, "");
  }
  if (!c.dataBesideProgram) {
    EXPECT_TRUE(fs::is_directory(data)) << "the data folder is made";
  }
  EXPECT_EQ(fs::exists(top / "home"), !c.dataBesideProgram) << "nothing is made for files beside the program";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SettlePlaces,
    testing::Values(
        Case{"besideAWritableProgram", kTable.c_str(), nullptr, true, true, true, "program", kTable, false},
        // A program directory that became read-only hid its table and name behind an empty data folder.
        Case{"regressionReadOnlyProgramTableCopied", kTable.c_str(), nullptr, false, true, false, "data", kTable, false},
        Case{"dataFolderKeepsItsOwn", kTable.c_str(), "[Player]\nname=Bo\n", false, true, false, "data",
             "[Player]\nname=Bo\n", false},
        Case{"nothingToCopy", nullptr, nullptr, false, true, false, "data", "", false},
        Case{"fifoIsNotCopied", "fifo", nullptr, false, true, false, "data", "", false},
        Case{"overTheCapIsNotCopied", "huge", nullptr, false, true, false, "data", "", false},
        // With nowhere to write, the game said nothing and showed none of the stored table.
        Case{"regressionNowhereToWriteReadsTheProgramsTable", kTable.c_str(), nullptr, false, false, false,
             "program", "", true},
        Case{"nowhereToWriteKeepsTheDataFoldersFile", kTable.c_str(), "[Player]\nname=Bo\n", false, false, false,
             "data", "[Player]\nname=Bo\n", true},
        Case{"nowhereToWriteWithoutAnyFile", nullptr, nullptr, false, false, false, "data", "", true},
        Case{"programDirectoryOnlyAndReadOnly", kTable.c_str(), nullptr, false, false, true, "program", kTable, true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(SettlePlacesData, FolderThatCannotBeMadeIsNamedWithItsReason) {
  TempDir top;
  writeFile(top / "home", "a file where a folder should be");
  const auto probe = [](const fs::path&) { return EROFS; };
  const Places places = settlePlaces(top / "program", top / "home" / "trelk", probe);
  EXPECT_EQ(places.dataDir, top / "home" / "trelk");
  EXPECT_NE(places.problem.find((top / "home" / "trelk").string() + " (" + std::strerror(ENOTDIR) + ")"),
            std::string::npos)
      << places.problem;
}

TEST(WhyNotWritable, TriesAndLeavesNothingBehind) {
  TempDir dir;
  writeFile(dir / "file", "x");
  fs::create_directory(dir / "ro");
  fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
  test::giveToPlayer(dir.path());
  EXPECT_EQ(whyNotWritable(dir.path()), 0);
  EXPECT_EQ(whyNotWritable(dir / "missing"), ENOENT);
  EXPECT_EQ(whyNotWritable(dir / "file"), ENOTDIR);
  EXPECT_EQ(test::asPlayer([&] { return whyNotWritable(dir / "ro"); }), EACCES);
  EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"file", "ro"}));
  EXPECT_TRUE(fs::is_empty(dir / "ro"));
  fs::permissions(dir / "ro", fs::perms::owner_all);
}

}  // namespace
}  // namespace trelk
