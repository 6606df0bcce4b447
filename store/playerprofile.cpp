// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/playerprofile.h"

#include <utility>

#include "store/paths.h"
#include "store/settingsio.h"

namespace trelk {

namespace {

Places decide(const std::filesystem::path& programDir, const std::filesystem::path& userDataDir,
              const WritableProbe& probe) {
  return settlePlaces(programDir, probe(programDir) == 0 ? programDir : userDataDir, probe);
}

}  // namespace

PlayerProfile::PlayerProfile(const std::filesystem::path& programDir, const std::filesystem::path& userDataDir,
                             const WritableProbe& probe)
    : places_(decide(programDir, userDataDir, probe)), moveLog_(places_.dataDir) {
  ini_.setinifile(iniPath(places_.dataDir));
}

void PlayerProfile::read() {
  readplayername(ini_, settings_);
  readsettings(ini_, settings_);
  keepSettings();
}

void PlayerProfile::keepSettings() { kept_ = settings_; }

void PlayerProfile::dropUnkept() {
  std::string name = std::move(settings_.playername);
  settings_ = kept_;
  settings_.playername = std::move(name);
}

}  // namespace trelk
