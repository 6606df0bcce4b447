// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/playerprofile.h"

#include <utility>

#include "store/paths.h"
#include "store/settingsio.h"

namespace trelk {

namespace {

Places decide(const std::filesystem::path& programDir, const std::filesystem::path& userDataDir,
              const WritableProbe& probe, uid_t uid) {
  // The program folder is chosen only when it is safe for uid and the probe can write there; an
  // empty programDir goes straight to userDataDir.
  const bool beside = !programDir.empty() && whyNotSafe(programDir, uid, false) == 0 && probe(programDir) == 0;
  return settlePlaces(programDir, beside ? programDir : userDataDir, probe, uid);
}

}  // namespace

// moveLog_ takes places_.dataDir, which holds because places_ is declared first and so is
// initialised first.
PlayerProfile::PlayerProfile(const std::filesystem::path& programDir, const std::filesystem::path& userDataDir,
                             const WritableProbe& probe, uid_t uid)
    : places_(decide(programDir, userDataDir, probe, uid)), moveLog_(places_.dataDir) {
  ini_.setinifile(iniPath(places_.dataDir));
}

void PlayerProfile::read() {
  readplayername(ini_, settings_);
  readsettings(ini_, settings_);
  // Keeping right after reading lets dropUnkept return to the file's values.
  keepSettings();
}

void PlayerProfile::keepSettings() { kept_ = settings_; }

void PlayerProfile::dropUnkept() {
  // The name is moved aside and put back, so only the settings revert.
  std::string name = std::move(settings_.playername);
  settings_ = kept_;
  settings_.playername = std::move(name);
}

}  // namespace trelk
