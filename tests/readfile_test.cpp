// SPDX-License-Identifier: GPL-3.0-or-later
// Reading files that a player may have swapped for a FIFO, a device or something huge.
#include "store/readfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/temp_dir.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::writeFile;

// One row of the table: how to build the path, the cap handed to readRegularFile, the bytes
// expected back, and the failure, which is checked only when bytes is nullopt.
struct Case {
  const char* name;
  void (*make)(const fs::path& at);  // puts something at `at`
  std::size_t cap;
  std::optional<std::string> bytes;
  ReadFailure failure;
};
// gtest prints a failing parameter with this, so a report shows the case name and not the raw
// struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The cap is inclusive: "12345678" is 8 bytes under cap 8 and reads whole, while "123456789" is 9
// bytes and gives TooLarge.
const Case kCases[] = {
    {"Regular", [](const fs::path& at) { writeFile(at, "RIFF"); }, 16, "RIFF", {}},
    {"Empty", [](const fs::path& at) { writeFile(at, ""); }, 16, "", {}},
    {"ExactlyTheCap", [](const fs::path& at) { writeFile(at, "12345678"); }, 8, "12345678", {}},
    {"OneByteOverTheCap", [](const fs::path& at) { writeFile(at, "123456789"); }, 8, std::nullopt,
     ReadFailure::TooLarge},
    {"Missing", [](const fs::path&) {}, 16, std::nullopt, ReadFailure::Missing},
    {"Directory", [](const fs::path& at) { fs::create_directory(at); }, 16, std::nullopt, ReadFailure::NotRegular},
    // Opening a FIFO without a writer must not wait for one.
    {"Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, 16, std::nullopt,
     ReadFailure::NotRegular},
    // Reading /dev/zero would never end.
    {"LinkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, 16, std::nullopt,
     ReadFailure::NotRegular},
    {"LinkToARegularFile",
     [](const fs::path& at) {
       // The target sits next to the link in the same temporary directory, so the link resolves.
       writeFile(at.parent_path() / "target", "through the link");
       fs::create_symlink(at.parent_path() / "target", at);
     },
     64, "through the link", {}},
    {"DanglingLink", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "nowhere", at); }, 16,
     std::nullopt, ReadFailure::Missing},
};

class ReadRegularFile : public testing::TestWithParam<Case> {};

TEST_P(ReadRegularFile, ReadsOnlyWhatIsAWholeRegularFileWithinItsCap) {
  const Case& c = GetParam();
  // A fresh directory per case keeps "file" from clashing with what an earlier case made.
  TempDir dir;
  c.make(dir / "file");
  const ReadResult result = readRegularFile(dir / "file", c.cap);
  EXPECT_EQ(result.bytes, c.bytes);
  // Successful rows leave failure value-initialized, so it is compared only when no bytes are
  // expected.
  if (!c.bytes) {
    EXPECT_EQ(result.failure, c.failure);
  }
}

// Each case's name becomes its test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Files, ReadRegularFile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trelk
