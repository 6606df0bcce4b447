// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's files live: beside the program when the game may write there (a build
// tree, a portable copy), else in the per-user data folder (an installed game).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <sys/types.h>

namespace trelk {

// Makes `dir` and each missing folder above it with mode 0700, as the XDG base-directory rules
// ask of the folders a program creates: the player's files are theirs alone. Folders that exist
// keep their mode. Returns 0, or the errno that stopped it.
int makePrivateDirs(const std::filesystem::path& dir);

// Where the single-instance lock and socket may go, most wanted first; "" where there is none.
struct RuntimeRoots {
  std::filesystem::path runtimeDir;  // $XDG_RUNTIME_DIR as set
  std::filesystem::path cacheDir;    // the game's own cache folder under the player's home
  std::filesystem::path tempDir;     // the shared temp folder, for a private folder made in it
};

// Returns a folder that only `uid` may enter, for the files through which copies of the game
// find each other: `runtimeDir` when it is an absolute path to a directory of `uid`'s with mode
// 0700 (it is never made); else `cacheDir`, made with makePrivateDirs; else `tempDir` /
// "trelk-<uid>", made 0700. A folder the game made or owns that lets others in is set to 0700;
// a link, another user's folder or one that cannot be made is passed over. Returns "" when no
// place is private: never the temp folder itself, never "/".
std::filesystem::path privateRuntimeDir(const RuntimeRoots& roots, uid_t uid);

// Returns 0 when this user can create files in `dir`, found by making and removing one;
// otherwise the errno that stopped it. Permission bits are no answer for root, nor on every
// file system.
int whyNotWritable(const std::filesystem::path& dir);

using WritableProbe = std::function<int(const std::filesystem::path&)>;

struct Places {
  std::filesystem::path dataDir;  // where trelk.ini and moves.txt are read and written
  std::string problem;            // one line for stderr when nowhere is writable; else ""
  // The facts behind `problem`, for a caller that words it itself: each directory tried, in
  // order, and the errno that stopped it; empty when a directory was writable.
  std::vector<std::pair<std::filesystem::path, int>> unwritable;
};

// Settles the player's files at program start. `dataDir` is where the environment put them:
// `programDir` itself, or the per-user data folder because `programDir` was not writable.
// Makes that folder when it is missing (makePrivateDirs), and copies the program directory's trelk.ini into it
// when it holds none yet, so a name and best times kept beside a program that has become
// read-only are not dropped. When neither directory is writable the game plays on: its files
// are read where trelk.ini is (the program directory first), and `problem` names each
// directory tried and why it failed.
Places settlePlaces(const std::filesystem::path& programDir, const std::filesystem::path& dataDir,
                    const WritableProbe& probe = whyNotWritable);

}  // namespace trelk
