// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: its cache, and reads and writes through it.
#include "store/inimod.h"

#include <gtest/gtest.h>

#include <optional>

#include "store/readfile.h"
#include "tests/store_fixture.h"

namespace trelk {
namespace {

using test::readFile;
using test::writeFile;

// Adds only a shorthand that replaces the whole settings file at the base fixture's `path` with
// raw bytes; `ini`, `path` and `dir` come from the base fixture.
class IniModTest : public test::IniFileTest {
 protected:
  void file(std::string_view bytes) { writeFile(path, bytes); }
};

TEST_F(IniModTest, EmptyValueIsNotCachedAndGoesToTheFileEachTime) {
  // An empty value raises inicount by one on each read (1, 2, 3), yet after the file changes the
  // next read still returns the new "Al", so an empty result never answers a later read.
  file("[Player]\nname=\n");
  for (std::size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(ini.readini("Player", "name", "dflt"), "");
    EXPECT_EQ(ini.inicount(), n);
  }
  file("[Player]\nname=Al\n");
  EXPECT_EQ(ini.readini("Player", "name", "dflt"), "Al");
}

TEST_F(IniModTest, MissingKeyWithEmptyDefaultGoesToTheFileEachTime) {
  // A missing key with an empty default behaves like an empty value: each read goes to the file,
  // and two reads leave inicount at 2.
  EXPECT_EQ(ini.readini("First", "name", ""), "");
  EXPECT_EQ(ini.readini("First", "name", ""), "");
  EXPECT_EQ(ini.inicount(), 2u);
}

TEST_F(IniModTest, CachedDefaultAnswersLaterReadsInAnyCase) {
  // No file exists yet, so the default "99:99:99" is read and kept; the later file, a different
  // case and a different default all lose to that entry until clearcache empties it to 0 entries.
  EXPECT_EQ(ini.readini("First", "time", "99:99:99"), "99:99:99");
  file("[First]\ntime=00:01:00\n");
  EXPECT_EQ(ini.readini("FIRST", "Time", "-"), "99:99:99");
  EXPECT_EQ(ini.inicount(), 1u);
  ini.clearcache();
  EXPECT_EQ(ini.inicount(), 0u);
  EXPECT_EQ(ini.readini("FIRST", "Time", "-"), "00:01:00");
}

TEST_F(IniModTest, NamesDifferingOnlyInCaseShareOneEntry) {
  file("[Player]\nname=Al\n");
  // "Name" and "name", "Player" and "PLAYER" fall on one cache entry, so inicount stays 1 after
  // two reads.
  EXPECT_EQ(ini.readini("Player", "Name", "Player"), "Al");
  EXPECT_EQ(ini.readini("PLAYER", "name", "Player"), "Al");
  EXPECT_EQ(ini.inicount(), 1u);
}

TEST_F(IniModTest, NamesAgreeingInTheirFirst40CharactersShareEntries) {
  // Both section names are 41 characters and differ only in the last, which cacheName cuts off, so
  // the read of stem+"b" is answered by stem+"A"'s "one" and never sees "two".
  const std::string stem(40, 's');
  file("[" + stem + "A]\nk=one\n[" + stem + "B]\nk=two\n");
  EXPECT_EQ(ini.readini(stem + "A", "k", ""), "one");
  EXPECT_EQ(ini.readini(stem + "b", "K", ""), "one");
  EXPECT_EQ(ini.inicount(), 1u);
}

TEST_F(IniModTest, LongValueIsReadWhole) {
  // 600 characters checks that neither the file read nor the cached copy is cut short.
  const std::string value(600, 'v');
  file("[Player]\nname=" + value + "\n");
  EXPECT_EQ(ini.readini("Player", "name", ""), value);
  EXPECT_EQ(ini.cachelookup("Player", "name"), value);
}

TEST_F(IniModTest, WrittenSpacesAreTrimmedOnReading) {
  // The file keeps the spaces as given, while both the cached read and a fresh read after
  // clearcache return the trimmed "Al".
  EXPECT_EQ(ini.storeini("Player", "name", "  Al  "), 1);
  EXPECT_EQ(readFile(path), "[Player]\nname=  Al  \n");
  EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
  ini.clearcache();
  EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
}

TEST_F(IniModTest, ValueIsCutAtItsFirstNul) {
  // The explicit length of 21 keeps the NUL and "Bo\n" in the file; the value is cut to "Al " at
  // the NUL and then trimmed to "Al".
  file(std::string_view("[Player]\nname=Al \0Bo\n", 21));
  EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
  EXPECT_EQ(IniMod::stripnul(std::string_view("ab\0cd", 5)), "ab");
  EXPECT_EQ(IniMod::stripnul("abc"), "abc");
}

TEST_F(IniModTest, BlankOrBrokenWritesAreRefused) {
  file("[Player]\nname=Al\n");
  struct Case {
    const char* name;
    std::string_view section, key, value;
  } cases[] = {
      {"blankValue", "Player", "name", "   "},
      {"emptyValue", "Player", "name", ""},
      {"blankKey", "Player", " ", "Bob"},
      {"blankSection", "", "name", "Bob"},
      {"nulInKey", "Player", std::string_view("na\0me", 5), "Bob"},
  };
  // After each refused write, both the file bytes and the cached read must still be the original
  // "Al", so a refusal changes neither.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ini.storeini(c.section, c.key, c.value), 0);
    EXPECT_EQ(readFile(path), "[Player]\nname=Al\n");
    EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
  }
}

// A value holding a line break was written as it was, adding lines of its own to the file.
TEST_F(IniModTest, RegressionValueCannotAddLines) {
  file("[Player]\nname=Al\n");
  // The line break is refused whole, so no [First] section appears and the read below still gets
  // its default.
  EXPECT_EQ(ini.storeini("Player", "name", "Al\n[First]\ntime=00:00:01"), 0);
  EXPECT_EQ(readFile(path), "[Player]\nname=Al\n");
  EXPECT_EQ(ini.readini("First", "time", "99:99:99"), "99:99:99");
}

TEST(IniModWithoutFile, ReadsGiveTheTrimmedDefaultAndWritesGiveZero) {
  IniMod ini;
  // With no file set, the default comes back trimmed and nothing is cached; a path of only spaces
  // counts as no file, so writes still give 0.
  EXPECT_EQ(ini.readini("Player", "Name", "  Player  "), "Player");
  EXPECT_EQ(ini.inicount(), 0u);
  EXPECT_EQ(ini.storeini("Player", "name", "Bob"), 0);
  ini.setinifile("   ");
  EXPECT_EQ(ini.readini("Player", "Name", "Player"), "Player");
  EXPECT_EQ(ini.storeini("Player", "name", "Bob"), 0);
  EXPECT_EQ(ini.inicount(), 0u);
}

TEST_F(IniModTest, FailedWriteGivesZeroAndKeepsTheCache) {
  file("[Player]\nname=Al\n");
  EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
  {
    // The size limit makes the write fail; it gives 0, and the earlier cached "Al" still answers
    // because a failed write does not touch the cache.
    const test::FileSizeLimit full(8);
    EXPECT_EQ(ini.storeini("Player", "name", "Bob"), 0);
  }
  EXPECT_EQ(readFile(path), "[Player]\nname=Al\n");
  EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
}

// A batch's writes: each gives what it would alone, reads see them, and the file changes once,
// at the end, with all of them.
TEST_F(IniModTest, BatchReplacesTheFileOnceAtItsEnd) {
  // CRLF line ends and a comment line, which the rewritten file must keep as they were.
  const std::string before = "; mine\r\n[First]\r\ntime=00:01:00\r\n";
  file(before);
  ini.beginbatch();
  EXPECT_EQ(ini.readini("First", "time", "99:99:99"), "00:01:00");
  EXPECT_EQ(ini.storeini("first", "name", "Al"), 1);
  EXPECT_EQ(ini.storeini("first", "time", "00:00:09"), 1);
  // A blank value is refused inside a batch just as outside it.
  EXPECT_EQ(ini.storeini("second", "time", "   "), 0);
  ini.beginbatch();  // nested: only the outermost end writes
  EXPECT_EQ(ini.storeini("second", "time", "00:01:00"), 1);
  EXPECT_TRUE(ini.endbatch());
  // The inner endbatch returns true but writes nothing; the file changes only at the outer end.
  EXPECT_EQ(readFile(path), before);
  EXPECT_EQ(ini.readini("FIRST", "Time", ""), "00:00:09");
  // second/name was never written in the batch, so this read goes to the file, which does not have
  // it yet, and gets the default.
  EXPECT_EQ(ini.readini("second", "name", "none"), "none") << "a read of the file inside the batch";
  EXPECT_EQ(ini.readini("Second", "TIME", ""), "00:01:00");
  EXPECT_TRUE(ini.endbatch());
  // The existing section keeps its spelling "First" though written as "first"; new keys follow
  // existing ones, and a new section takes the case of its first write.
  const std::string after = "; mine\r\n[First]\r\ntime=00:00:09\r\nname=Al\r\n[second]\r\ntime=00:01:00\r\n";
  EXPECT_EQ(readFile(path), after);
  // Only trelk.ini remains, so replacing the file leaves no other file behind in the directory.
  EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"trelk.ini"});
  ini.clearcache();
  EXPECT_EQ(ini.readini("second", "time", ""), "00:01:00");
  EXPECT_TRUE(ini.endbatch()) << "an end without a batch does nothing";
  EXPECT_EQ(readFile(path), after);
}

TEST(IniModBatch, GivesWhatSeparateWritesGive) {
  struct Write {
    const char* section;
    const char* key;
    const char* value;
  };
  std::string atTheCap = "[Player]\nname=Al\n";
  // Padding with spaces puts the file exactly at kMaxSettingsBytes, so any write that adds bytes
  // crosses the cap.
  atTheCap.resize(kMaxSettingsBytes, ' ');
  const struct Case {
    const char* name;
    std::string before;  // "" : no file
    std::vector<Write> writes;
    bool refusedWhole = false;  // the batch puts nothing in place
  } cases[] = {
      {"newFile", "", {{"Player", "name", "Al"}, {"ID", "ID", "True"}, {"Player", "Name", "Bo"}}},
      {"refusals", "[Player]\rname=Al\r", {{"Player", "name", " "}, {"a]b", "k", "1"}, {"ID", "k=1", "x"}, {"ID", "ID", "0"}}},
      // The second and third writes would take the file past the cap, so they give 0; the
      // batch then leaves the file as it was rather than make half of its writes.
      {"pastTheCap", atTheCap, {{"Player", "name", "Bo"}, {"ID", "ID", "True"}, {"Sounds", "sounds", "False"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    IniMod separate;
    IniMod batched;
    separate.setinifile(dir / "separate.ini");
    batched.setinifile(dir / "batched.ini");
    if (!c.before.empty()) {
      writeFile(dir / "separate.ini", c.before);
      writeFile(dir / "batched.ini", c.before);
    }
    std::vector<int> alone, together;
    // Each write runs on its own instance against its own copy of the file, so the two results can
    // be compared value by value.
    for (const Write& w : c.writes) alone.push_back(separate.storeini(w.section, w.key, w.value));
    batched.beginbatch();
    for (const Write& w : c.writes) together.push_back(batched.storeini(w.section, w.key, w.value));
    // endbatch reports false only in the case where the batch put nothing in place.
    EXPECT_EQ(batched.endbatch(), !c.refusedWhole);
    EXPECT_EQ(together, alone);
    EXPECT_TRUE(readFile(dir / "batched.ini") == (c.refusedWhole ? c.before : readFile(dir / "separate.ini")));
  }
}

TEST_F(IniModTest, BatchThatCannotBeWrittenGivesZeroForEachWrite) {
  file("[Player]\nname=Al\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  test::giveToPlayer(dir.path());
  // The sum encodes three results in separate weights: the first write counts 2, the second 1, and
  // a read that still sees "Al" counts 4, so 4 means both writes gave 0.
  const int written = test::asPlayer([&] {
    IniMod mine;
    mine.setinifile(path);
    const IniBatch batch(mine);
    return mine.storeini("Player", "name", "Bob") * 2 + mine.storeini("ID", "ID", "True") +
           (mine.readini("player", "NAME", "") == "Al" ? 4 : 0);
  });
  EXPECT_EQ(written, 4) << "both writes give 0, and a read still sees the file";
  EXPECT_EQ(readFile(path), "[Player]\nname=Al\n");
}

TEST_F(IniModTest, FailedBatchLeavesTheFileAndForgetsItsWrites) {
  file("[Player]\nname=Al\n");
  EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
  ini.beginbatch();
  // Inside the batch the writes give 1 and a read sees them, though the file is still untouched.
  EXPECT_EQ(ini.storeini("Player", "name", "Bob"), 1);
  EXPECT_EQ(ini.storeini("ID", "ID", "False"), 1);
  EXPECT_EQ(ini.readini("ID", "ID", "True"), "False");
  {
    const test::FileSizeLimit full(8);
    // The limit makes the final write fail, so endbatch returns false; the checks below show the
    // file, the directory and the cache as they were before the batch.
    EXPECT_FALSE(ini.endbatch());
  }
  EXPECT_EQ(readFile(path), "[Player]\nname=Al\n");
  EXPECT_EQ(test::entries(dir.path()), std::vector<std::string>{"trelk.ini"});
  EXPECT_EQ(ini.readini("Player", "name", ""), "Al");
  EXPECT_EQ(ini.readini("ID", "ID", "True"), "True");
}

// A write that could not be made is told once, with the file and why; a refused name or value,
// or a write that was made, tells nothing.
TEST_F(IniModTest, AFailedWriteSaysWhyOnce) {
  struct Case {
    const char* name;
    void (*setup)(const std::filesystem::path& path);
    bool batched;
    const char* value;
    const char* why;  // "" for nothing to tell
  } const cases[] = {
      {"readOnly", [](const std::filesystem::path& p) { std::filesystem::permissions(p, std::filesystem::perms::owner_read); },
       false, "Bob", "read-only"},
      {"readOnlyBatch", [](const std::filesystem::path& p) { std::filesystem::permissions(p, std::filesystem::perms::owner_read); },
       true, "Bob", "read-only"},
      {"overTheCap", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, kMaxSettingsBytes - 4); },
       true, "Bob", "would grow past 16 MiB"},
      {"diskFull", nullptr, true, "Bob", "File too large"},
      {"refusedValue", nullptr, false, "Bo\nb", ""},
      {"written", nullptr, false, "Bob", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing first lets each case start from a fresh file, whatever permissions the previous
    // case left.
    std::filesystem::remove(path);
    file("[Player]\nname=Al\n");
    if (c.setup) c.setup(path);
    {
      std::optional<test::FileSizeLimit> full;
      // c.name is a const char*, so the comparison goes through string_view to compare text rather
      // than pointers.
      if (c.name == std::string_view("diskFull")) full.emplace(8);
      std::optional<IniBatch> batch;
      if (c.batched) batch.emplace(ini);
      // The results are ignored here; two failing writes must still yield a single message.
      ini.storeini("Player", "name", c.value);
      ini.storeini("ID", "ID", "True");
    }
    EXPECT_EQ(ini.takeProblem(), c.why[0] ? path.string() + ": " + c.why : "");
    // takeProblem hands the message over once; a second call finds nothing.
    EXPECT_EQ(ini.takeProblem(), "");
  }
}

// Writes left the cache alone, so a read after a write gave the value from before it.
TEST_F(IniModTest, RegressionReadAfterWriteSeesTheWrite) {
  file("[Player]\nname=Al\n");
  EXPECT_EQ(ini.readini("Player", "Name", "Player"), "Al");
  // The write replaces the cached entry rather than adding one, so the read returns the trimmed
  // "Bob" and inicount stays 1.
  EXPECT_EQ(ini.storeini("Player", "name", " Bob "), 1);
  EXPECT_EQ(ini.readini("Player", "Name", "Player"), "Bob");
  EXPECT_EQ(ini.inicount(), 1u);
  EXPECT_EQ(ini.storeini("Sounds", "sounds", "False"), 1);  // never read before
  EXPECT_EQ(ini.readini("SOUNDS", "Sounds", "True"), "False");
}

// The cache counted its entries in 16 bits, so the 32768th read overflowed it.
TEST_F(IniModTest, RegressionCacheGrowsPast16Bits) {
  // Each read of a missing key with an empty default adds an entry, so 40000 reads give 40000
  // entries, past the 32767 that fit in a signed 16-bit count.
  for (int i = 0; i < 40000; ++i) ini.readini("First", "name", "");
  EXPECT_EQ(ini.inicount(), 40000u);
  EXPECT_EQ(ini.readini("Second", "time", "99:99:99"), "99:99:99");
  // An entry added after the 40000 is still found, under a different case.
  EXPECT_EQ(ini.cachelookup("second", "TIME"), "99:99:99");
}

TEST(CacheName, IsUpperCaseFilledOrCutTo40) {
  // Six letters are upper-cased and padded with 34 spaces to 40; 45 letters are cut to 40.
  const CacheName name = cacheName("Player");
  EXPECT_EQ(std::string(name.begin(), name.end()), "PLAYER" + std::string(34, ' '));
  const CacheName longName = cacheName(std::string(45, 'k'));
  EXPECT_EQ(std::string(longName.begin(), longName.end()), std::string(40, 'K'));
}

}  // namespace
}  // namespace trelk
