// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace trelk {

namespace {

// Qt 6 reads these itself; the game only lets them through.
constexpr std::array<std::string_view, 14> kQtWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",  "display",            "geometry",      "name",   "title",           "style",       "stylesheet"};
// Qt options that take no value; each is passed over alone, and reading goes on with the next
// argument.
constexpr std::array<std::string_view, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};
// Options Qt also takes as "-name=value".
constexpr std::array<std::string_view, 3> kQtJoined{"style", "stylesheet", "qmljsdebugger"};

// Matches the name exactly as given, so a name with "=value" attached matches only through the
// prefix that kQtJoined checks.
bool among(auto& names, std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); }

}  // namespace

// Reads in order and returns at the first argument that decides: {"--help", "-x"} gives Help,
// while {"-x", "--help"} gives Error for '-x'.
CommandLine readCommandLine(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") return {CommandLine::Action::Help, ""};
    if (arg == "--version") return {CommandLine::Action::Version, ""};
    std::string_view name = arg;
    // One dash or two read alike: "-reverse" and "--reverse" both become "reverse".
    if (name.starts_with("--")) name.remove_prefix(2);
    else if (name.starts_with("-")) name.remove_prefix(1);
    else return {CommandLine::Action::Error, "unexpected argument '" + args[i] + "'"};
    if (among(kQtFlags, name)) continue;
    if (among(kQtWithValue, name)) {
      // Skips the value unread. When the option is last, i now equals args.size(), so the message
      // names args[i - 1].
      if (++i == args.size()) return {CommandLine::Action::Error, "option '" + args[i - 1] + "' needs a value"};
      continue;
    }
    const std::size_t equals = name.find('=');
    // "-style=fusion" passes, but "-platform=xcb" falls to unknown option, as platform is not in
    // kQtJoined.
    if (equals != std::string_view::npos && among(kQtJoined, name.substr(0, equals))) continue;
    return {CommandLine::Action::Error, "unknown option '" + args[i] + "'"};
  }
  // No arguments, or Qt's alone, leave the default: Play with an empty error.
  return {};
}

// Marks a text for the catalogues, where lupdate finds it by this name; Qt is not linked here.
#define QT_TRANSLATE_NOOP(context, text) text

std::string helpText(const std::function<std::string(const char*)>& translate) {
  // Without a translate function each text stays in English.
  const auto say = [&translate](const char* text) { return translate ? translate(text) : std::string(text); };
  // Each sentence is marked on its own so the catalogue holds it whole; the option names and their
  // spacing stay outside translation.
  return say(QT_TRANSLATE_NOOP("trelk::CommandLine", "Usage: trelk [options]")) + "\n" +
         say(QT_TRANSLATE_NOOP("trelk::CommandLine",
                              "TAMBLO!'s Trelk: peg solitaire on a triangle of fifteen holes, against the clock.")) +
         "\n\n" + say(QT_TRANSLATE_NOOP("trelk::CommandLine", "Options:")) + "\n" +
         "  -h, --help   " + say(QT_TRANSLATE_NOOP("trelk::CommandLine", "print this help and end")) + "\n" +
         "  --version    " + say(QT_TRANSLATE_NOOP("trelk::CommandLine", "print the version and end")) + "\n\n" +
         say(QT_TRANSLATE_NOOP("trelk::CommandLine",
                              "Qt's own options work as well, such as -platform NAME, -style NAME and -reverse.")) +
         "\n";
}

std::string versionText() { return std::string("trelk ") + TRELK_VERSION + "\n"; }

}  // namespace trelk
