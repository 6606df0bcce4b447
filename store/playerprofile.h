// SPDX-License-Identifier: GPL-3.0-or-later
// The player's profile for one run: where the player's files live, the settings file, the
// settings and name kept in it, and the move log beside it. The program makes it once, before
// anything else opens those files, and hands the same one to everything that does.
#pragma once

#include <filesystem>
#include <string>

#include "store/inimod.h"
#include "store/movelogfile.h"
#include "store/places.h"
#include "store/settings.h"

namespace trelk {

class PlayerProfile {
 public:
  // Decides where the player's files live, once: beside the program when `programDir` is
  // safe for `uid` (whyNotSafe) and `probe` finds it writable, else in `userDataDir`
  // (the per-user data folder); then settles them there (settlePlaces: the folder is made, a
  // trelk.ini left beside the program is copied in, and with nowhere to write the game reads
  // where trelk.ini is). `programDir` is "" for an installed game, whose files live only in
  // `userDataDir`, whoever runs it. Names the settings file and the move log in that folder.
  // Reads nothing from the settings file.
  PlayerProfile(const std::filesystem::path& programDir, const std::filesystem::path& userDataDir,
                const WritableProbe& probe = whyNotWritable, uid_t uid = ::geteuid());
  PlayerProfile(const PlayerProfile&) = delete;
  PlayerProfile& operator=(const PlayerProfile&) = delete;

  // The folder of trelk.ini and moves.txt.
  const std::filesystem::path& dataDir() const { return places_.dataDir; }
  // trelk.ini in dataDir(), which need not exist yet: the file the settings store reads and
  // writes, and the one the single-instance lock is named after.
  std::filesystem::path settingsFile() const { return ini_.inipath(); }
  // Whether nothing the game writes can be saved (places() says where it tried).
  bool nothingSaved() const { return !places_.unwritable.empty(); }
  // Where the files live, and each folder tried that could not be written, and why.
  const Places& places() const { return places_; }

  // Reads the player's name and the settings from the settings file, and keeps the settings
  // (keepSettings); what is missing or malformed takes its default. The program calls it once,
  // at its start: from then on the settings and name are the game's, changed only by the
  // player, whether or not a change could be saved.
  void read();

  // The options window changes the settings as the player clicks. Its "Close" keeps them; a
  // new start chosen from it drops what was changed since (dropUnkept): the peg colour, sounds,
  // indicators and identifiers go back to what was kept last. The name is none of these.
  void keepSettings();
  void dropUnkept();

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  IniMod& ini() { return ini_; }
  MoveLogFile& moveLog() { return moveLog_; }

 private:
  Places places_;
  IniMod ini_;
  Settings settings_;
  Settings kept_;
  MoveLogFile moveLog_;
};

}  // namespace trelk
