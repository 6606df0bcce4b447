// SPDX-License-Identifier: GPL-3.0-or-later
#include "besttimes/besttimes.h"

#include <optional>
#include <string_view>

#include "store/settings.h"
#include "store/text.h"

namespace trelk {

namespace {

constexpr int kFilingTries = 3;

// Each operation writes its names in its own letter case; a name it creates keeps that case.
constexpr std::array<const char*, kRanks> kListSections{"First", "second", "third", "fourth", "fifth"};
constexpr std::array<const char*, kRanks> kRankSections{"First", "Second", "Third", "Fourth", "Fifth"};
constexpr std::array<const char*, kRanks> kMoveSections{"first", "second", "third", "fourth", "fifth"};

// A time compares field by field: hours, then minutes, then seconds.
std::optional<int> timeFields(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  int fields = 0;
  for (std::size_t i : {0, 1, 3, 4, 6, 7}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    fields = fields * 10 + (text[i] - '0');
  }
  return fields;
}

// Hand-edited values, "-" cached by readbesttimes and blanks all rank with the empty ranks.
int storedFields(std::string_view text) {
  static const int kEmpty = *timeFields(kEmptyTime);
  return timeFields(text).value_or(kEmpty);
}

bool isClockTime(std::string_view text) {
  const std::optional<int> fields = timeFields(text);
  return fields && *fields / 100 % 100 < 60 && *fields % 100 < 60;
}

struct Entry {
  std::string name;
  std::string time;
  std::string date;
};

}  // namespace

int savebesttime(IniMod& ini, const std::string& elapsed, const std::string& playername,
                 const std::string& date) {
  if (!isClockTime(elapsed)) return 0;
  // Another copy may file between our reads and our replace: the rank is worked out again on
  // the table as it then stands, a few times at most.
  for (int tries = 0; tries < kFilingTries; ++tries) {
    // Fifteen writes that move entries down: a kill between two of them would mix ranks.
    IniBatch batch(ini, IniBatch::Kind::ReadThenWrite);
    std::array<int, kRanks> stored{};
    for (int r = 0; r < kRanks; ++r) stored[r] = storedFields(ini.readini(kRankSections[r], "time", kEmptyTime));

    const int mine = *timeFields(elapsed);
    int k = 0;  // the new rank, counted from 0
    if (mine > stored[0]) {
      k = 1;
      while (k < kRanks && mine >= stored[k]) ++k;
      if (k == kRanks) return 0;
    }

    std::array<Entry, kRanks> moving;
    for (int r = k; r < kRanks - 1; ++r) {
      const char* section = kMoveSections[r];
      moving[r] = {ini.readini(section, "name", ""), ini.readini(section, "time", ""), ini.readini(section, "date", "")};
    }
    // Returns whether the time went in: the rank is only the player's if it did.
    const auto file = [&](int r, const Entry& entry) {
      ini.storeini(kMoveSections[r], "name", entry.name);
      const bool timed = ini.storeini(kMoveSections[r], "time", entry.time) != 0;
      ini.storeini(kMoveSections[r], "date", entry.date);
      return timed;
    };
    const bool filed = file(k, {playername, elapsed, date});
    for (int r = k; r < kRanks - 1; ++r) file(r + 1, moving[r]);
    // A rank shown in bold that the table does not hold would tell the player a lie.
    if (batch.commit()) return filed ? k + 1 : 0;
    if (!ini.batchOutdated()) return 0;
  }
  return 0;
}

std::array<BestTime, kRanks> readbesttimes(IniMod& ini) {
  ini.clearcache();
  std::array<BestTime, kRanks> ranks;
  for (int r = 0; r < kRanks; ++r) {
    BestTime& rank = ranks[static_cast<std::size_t>(r)];
    rank.name = cutToChars(ini.readini(kListSections[r], "name", "-"), kMaxNameChars);
    rank.time = cutToChars(ini.readini(kListSections[r], "time", "-"), kMaxNameChars);
    rank.date = cutToChars(ini.readini(kListSections[r], "date", "-"), kMaxNameChars);
    rank.empty = rank.time == kEmptyTime;
  }
  return ranks;
}

bool clearbesttimes(IniMod& ini) {
  ini.clearcache();
  IniBatch batch(ini);
  bool written = true;
  for (const char* section : kRankSections) written = ini.storeini(section, "Time", kEmptyTime) != 0 && written;
  return batch.commit() && written;
}

}  // namespace trelk
