// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds itself and the player's files: beside the program when it is a build or
// a portable copy the player may write in, else in the per-user data folder (always, for an
// installed game). Only folders that no other user can change are read from or written to.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <sys/types.h>
#include <unistd.h>

namespace trelk {

// The errno-like reason for a folder that another user owns or may write in, or that lies
// below such a folder: whatever the game put there, they could swap.
inline constexpr int kNotPrivate = -1;

// Returns 0 when nobody but `uid` and root can change what `dir` holds: every folder on its
// real path (links followed) is root's or `uid`'s and lets nobody else write in it, but for a
// sticky folder above `dir` (such as /tmp), where others cannot move what is not theirs. `dir`
// itself must be `uid`'s when `own`, and lets nobody else write in it, sticky or not. Returns
// the errno of a folder that is not there or cannot be looked at, else kNotPrivate.
int whyNotSafe(const std::filesystem::path& dir, uid_t uid, bool own);

// Makes `dir` and each missing folder above it with mode 0700, as the XDG base-directory rules
// ask of the folders a program creates: the player's files are theirs alone. Nothing is made
// below a folder that is not safe for `uid` (whyNotSafe); folders that exist keep their mode.
// Returns 0 when `dir` is then a folder of `uid`'s that is safe, else the errno that stopped
// it or kNotPrivate.
int makePrivateDirs(const std::filesystem::path& dir, uid_t uid);

// The user's folders as the XDG base-directory rules name them. A variable that is unset,
// empty or not an absolute path is ignored, as those rules ask; so is a HOME that is not
// absolute, and the home then comes from the user database (`homeOfUser`).
struct UserFolders {
  std::filesystem::path dataHome;    // $XDG_DATA_HOME, else ~/.local/share; "" without a home
  std::filesystem::path cacheHome;   // $XDG_CACHE_HOME, else ~/.cache; "" without a home
  std::filesystem::path runtimeDir;  // $XDG_RUNTIME_DIR; "" when unset
};
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
UserFolders userFolders(const EnvironmentLookup& environment, const std::filesystem::path& homeOfUser);

// This process's environment variables, for userFolders.
EnvironmentLookup processEnvironment();
// The home folder the user database gives `uid`; "" when it gives none.
std::filesystem::path homeOfUser(uid_t uid);

// The game's folder under the user's data and cache folders: "TAMBLO/trelk".
std::filesystem::path gameSubfolder();

// The running program's file, its real path as the kernel gives it, byte for byte whatever the
// encoding of its name; "" when the kernel does not say.
std::filesystem::path runningProgram();

// Where the game reads its own files from.
struct GameFolders {
  std::filesystem::path program;  // the executable's folder
  std::filesystem::path data;     // the wave files and the help files
  std::filesystem::path library;  // the sound library's folder; "" when it is not to be loaded
  bool installed = false;         // the player's files live in their data folder, never here
};

// The folders of the program at `executable` (its real path, runningProgram()). An installed
// game has its data in `dataFromProgram` and its sound library in `libraryFromProgram`, both
// relative to the executable's folder, as the build compiled them in. It counts as installed
// when that data folder is there and safe for `uid` (whyNotSafe, root's or the user's), so a
// folder planted by someone else beside a copy in a shared place is never taken for it; its
// library folder is used only when it is safe too. Otherwise the program is a build or a
// portable copy, with its data and library beside the executable. An empty `executable`
// gives empty folders: nothing is read, never from the current directory.
GameFolders gameFolders(const std::filesystem::path& executable, const std::filesystem::path& dataFromProgram,
                        const std::filesystem::path& libraryFromProgram, uid_t uid);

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
// a link, another user's folder, one below a folder others may change (whyNotSafe) or one that
// cannot be made is passed over. Returns "" when no place is private: never the temp folder
// itself, never "/".
std::filesystem::path privateRuntimeDir(const RuntimeRoots& roots, uid_t uid);

// Returns 0 when this user can create files in `dir`, found by making and removing one;
// otherwise the errno that stopped it. Permission bits are no answer for root, nor on every
// file system.
int whyNotWritable(const std::filesystem::path& dir);

using WritableProbe = std::function<int(const std::filesystem::path&)>;

struct Places {
  std::filesystem::path dataDir;  // where trelk.ini and moves.txt are read and written
  // When nothing the game writes can be saved: each directory tried, in order, and the errno
  // (or kNotPrivate) that stopped it; empty when a directory was writable.
  std::vector<std::pair<std::filesystem::path, int>> unwritable;
};

// Settles the player's files at program start. `dataDir` is where the environment put them:
// `programDir` itself, or the per-user data folder because `programDir` was not writable;
// `programDir` is "" for an installed game, whose files live in the data folder alone.
// Makes that folder when it is missing (makePrivateDirs), and copies the program directory's
// trelk.ini into it when it holds none yet, so a name and best times kept beside a program
// that has become read-only are not dropped. A folder that is not safe for `uid` (whyNotSafe;
// the data folder `uid`'s own too) is never written. When no directory is writable the game plays on: its
// files are read where trelk.ini is (the program directory first), and `unwritable` names
// each directory tried and why it failed; a folder that is not safe is not read either, and
// with no other `dataDir` is "": the game then neither reads nor writes a file of the player's.
Places settlePlaces(const std::filesystem::path& programDir, const std::filesystem::path& dataDir,
                    const WritableProbe& probe = whyNotWritable, uid_t uid = ::geteuid());

}  // namespace trelk
