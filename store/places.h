// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live: beside the program when the game may write there (a build
// tree, a portable copy), else in the per-user data folder (an installed game).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace trelk {

// Returns 0 when this user can create files in `dir`, found by making and removing one;
// otherwise the errno that stopped it. Permission bits are no answer for root, nor on every
// file system.
int whyNotWritable(const std::filesystem::path& dir);

using WritableProbe = std::function<int(const std::filesystem::path&)>;

struct Places {
  std::filesystem::path dataDir;  // where trelk.ini and moves.txt are read and written
  std::string problem;            // one line for stderr when nowhere is writable; else ""
};

// Settles the player's files at program start. `dataDir` is where the environment put them:
// `programDir` itself, or the per-user data folder because `programDir` was not writable.
// Makes that folder when it is missing, and copies the program directory's trelk.ini into it
// when it holds none yet, so a name and best times kept beside a program that has become
// read-only are not dropped. When neither directory is writable the game plays on: its files
// are read where trelk.ini is (the program directory first), and `problem` names each
// directory tried and why it failed.
Places settlePlaces(const std::filesystem::path& programDir, const std::filesystem::path& dataDir,
                    const WritableProbe& probe = whyNotWritable);

}  // namespace trelk
