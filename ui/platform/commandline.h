// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before Qt starts so that --help and --version need no display.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trelk {

struct CommandLine {
  enum class Action { Play, Help, Version, Error };
  Action action = Action::Play;
  std::string error;  // for Error: what was wrong, one line
};

// `args` are the arguments after the program's name, read in order until one decides: --help
// (-h), --version, or an Error for anything else and for a Qt option without its value. Qt's
// own options (QGuiApplication's and QApplication's, with one dash or two, with their values)
// are passed over for Qt to read; with none deciding, the action is Play.
CommandLine readCommandLine(const std::vector<std::string>& args);

// The context of helpText's words in the catalogues.
inline constexpr char kCommandLineContext[] = "trelk::CommandLine";

// What --help and --version print, each ending in a newline. `translate` gives each of --help's
// texts (UTF-8, of kCommandLineContext) in the player's language; without it, English.
std::string helpText(const std::function<std::string(const char*)>& translate = {});
std::string versionText();

// Exit codes: a usage error ends the program with 2.
inline constexpr int kUsageError = 2;

}  // namespace trelk
