// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: one profile file and a cache of the values read from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/readfile.h"

namespace trelk {

class ProfileEdit;

inline constexpr std::size_t kCacheNameLength = 40;

// A section or key name as the cache holds it: as profileText gives it, in upper case, cut
// or filled out with spaces to 40 characters.
using CacheName = std::array<char, kCacheNameLength>;
CacheName cacheName(std::string_view name);

struct IniEntry {
  CacheName section;
  CacheName key;
  std::string value;  // as fileread delivered it, or as a write left it
};

// Reads go through a cache that keeps every value read from the file, in the order read,
// until clearcache; the first entry for a section and key decides, and an empty one counts
// as not cached. Names match in the cache by their first 40 characters, in the file whole.
// A successful write puts its value in the cache too, so later reads see it. A write, and the
// start of a batch, first empty the cache when the file is no longer the one it was filled
// from (another program replaced or edited it), so what is written is made from what is there.
//
// Between beginbatch and endbatch the writes are gathered and put in place in one replace of
// the file, so a kill leaves the file as it was before them or after all of them. Meanwhile
// each write gives what it would give on its own, and reads see the writes before them.
class IniMod {
 public:
  IniMod();
  ~IniMod();
  IniMod(const IniMod&) = delete;
  IniMod& operator=(const IniMod&) = delete;

  // Names the settings file. A blank path leaves the store without a file.
  void setinifile(std::filesystem::path path);
  const std::filesystem::path& inipath() const { return inipath_; }

  // Returns the cached value, else the file's (else `def`), cut at its first NUL.
  // Without a file: `def` trimmed, cut at its first NUL, and the cache untouched.
  std::string readini(std::string_view section, std::string_view key, std::string_view def);

  // Writes `value` untrimmed. Returns 1 when written; 0 without a file, when a name or the
  // value is blank or is refused by profileWrite, when the file may not be written (see
  // profile.h), or when the write failed (the file is then as it was).
  std::int16_t storeini(std::string_view section, std::string_view key, std::string_view value);

  void clearcache();

  // Batches nest; the outermost endbatch replaces the file. Returns false when that replace
  // failed: the file is then as it was before the batch, and the cache as it was before the
  // batch's first write. REQUIRES: setinifile is not called inside a batch.
  void beginbatch();
  bool endbatch();
  // A batch whose writes are worked out from what its reads give, as a ranking is: its reads
  // and writes all see the file as it was when the batch began, and its endbatch fails, with
  // batchOutdated() set, rather than put them onto a file that another program changed
  // meanwhile. The caller then reads, works out and writes again in a new batch.
  // REQUIRES: not inside another batch.
  void beginreadbatch();
  // Whether the last outermost endbatch failed because the file changed after the batch read it.
  bool batchOutdated() const { return outdated_; }

  // Returns the value of the first entry for this section and key, trimmed; "" when none.
  std::string cachelookup(std::string_view section, std::string_view key) const;

  // Reads the value from the file (`def` when missing), cut at its first NUL and trimmed,
  // and appends it to the cache, whatever it is.
  std::string fileread(std::string_view section, std::string_view key, std::string_view def);

  // Why the last write or batch that failed for the file's sake could not be made: the file's
  // path and a few words; "" when none has since the last call. Empties it.
  std::string takeProblem();

  // Returns `text` up to its first NUL.
  static std::string stripnul(std::string_view text);

  // Runs `hook` each time a batch is about to put its writes in place, after its reads and
  // writes: where a change by another program is hardest to notice. For tests.
  void beforeReplace(std::function<void()> hook) { beforeReplace_ = std::move(hook); }

  std::size_t inicount() const { return inicache_.size(); }

 private:
  // Returns the index of the first entry for these names; inicount() when there is none.
  std::size_t find(const CacheName& section, const CacheName& key) const;
  void append(IniEntry entry);
  void forgetIfChanged();
  void noteProblem(const ProfileEdit& edit);
  void noteWritten(const ProfileEdit& edit);

  std::filesystem::path inipath_;
  std::vector<IniEntry> inicache_;
  std::vector<std::uint64_t> hashes_;  // of each entry's names, to skip most of them quickly

  int batchDepth_ = 0;
  std::unique_ptr<ProfileEdit> edit_;  // the open batch's file, from its first write
  std::vector<IniEntry> cacheBefore_;  // the cache before that write
  std::vector<std::uint64_t> hashesBefore_;

  bool stamped_ = false;             // whether the cache holds values of the file stamped so
  std::optional<FileStamp> stamp_;   // nothing for a missing file
  bool stampedBefore_ = false;       // both as they were before the open batch's first write
  std::optional<FileStamp> stampBefore_;
  std::string problem_;
  bool outdated_ = false;
  std::function<void()> beforeReplace_;
};

// A batch of the settings store for the life of a scope, or until commit.
class IniBatch {
 public:
  enum class Kind { Writes, ReadThenWrite };  // beginbatch, beginreadbatch
  explicit IniBatch(IniMod& ini, Kind kind = Kind::Writes) : ini_(ini) {
    if (kind == Kind::ReadThenWrite)
      ini_.beginreadbatch();
    else
      ini_.beginbatch();
  }
  ~IniBatch() {
    if (open_) ini_.endbatch();
  }
  IniBatch(const IniBatch&) = delete;
  IniBatch& operator=(const IniBatch&) = delete;

  // Ends the batch now. Returns what endbatch returns.
  bool commit() {
    open_ = false;
    return ini_.endbatch();
  }

 private:
  IniMod& ini_;
  bool open_ = true;
};

}  // namespace trelk
