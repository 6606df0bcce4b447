// SPDX-License-Identifier: GPL-3.0-or-later
// The five best times, kept only in the settings file: sections "First" to "Fifth", each
// with "name", "time" ("hh:mm:ss") and "date". "99:99:99" marks an empty rank.
#pragma once

#include <array>
#include <string>

#include "store/inimod.h"

namespace trelk {

inline constexpr int kRanks = 5;
inline constexpr char kEmptyTime[] = "99:99:99";

// Files a won game's time. A time equal to rank 1's goes ahead of it, one equal to a later
// rank's goes behind it; the ranks below the new one move down and the old rank 5 leaves.
// A stored time that is not "hh:mm:ss" of digits ranks like an empty rank.
// Its writes replace the file once, so a kill leaves the whole old table or the whole new one.
// Returns the new rank 1..5, or 0 when the time ranks nowhere or `elapsed` is not a time of
// the clock (digits "hh:mm:ss", minutes and seconds below 60), nothing being written then; 0
// too when the table could not be written (the file is then as it was, and ini.takeProblem()
// says why). The ranks are read afresh when another program changed the file since they were
// cached, and ranked again when it changed between their reading and the write.
int savebesttime(IniMod& ini, const std::string& elapsed, const std::string& playername,
                 const std::string& date);

// One rank as the file holds it, "-" standing for what is missing, each text cut to
// kMaxNameChars characters; `empty` for a rank whose time is "99:99:99".
struct BestTime {
  std::string name, time, date;
  bool empty = false;
};

// Empties the cache and returns the ranks, best first, for a window to word.
std::array<BestTime, kRanks> readbesttimes(IniMod& ini);

// Empties the cache and writes "99:99:99" as every rank's time, in one replace of the file;
// names and dates stay. Returns false when the file could not be written: it is then as it
// was, and ini.takeProblem() says why.
bool clearbesttimes(IniMod& ini);

}  // namespace trelk
