// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows between the game's folders, read from their sources: a folder includes itself, the
// folders its arrows reach and the standard library, and Qt only where it may. The CMake links
// follow the same arrows; this is what stops the next wrong include.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/temp_dir.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;

struct Arrows {
  std::set<std::string> reaches;  // the folders it may include
  bool qt = false;
};

// Every folder checked. A file, and an include, belong to the longest folder named here that
// holds them, else to their first path component: "assets/painter/pieces.h" to assets/painter,
// "assets/art.h" to assets, "ui/widgets/ring.h" to ui/widgets.
const std::map<std::string, Arrows> kArrows = {
    {"rules", {{}}},
    {"layout", {{}}},
    {"formats", {{}}},
    {"catalogue", {{}}},
    {"store", {{"formats", "catalogue"}}},
    {"game", {{"rules", "store"}}},
    {"besttimes", {{"store"}}},
    // How words are lettered onto pictures: Qt's GUI, and nothing of the game's.
    {"lettering", {{}, true}},
    // The painter runs at build time, before the game exists: the game's facts, never its windows.
    {"assets/painter", {{"layout", "lettering", "formats", "catalogue"}, true}},
    // The painted art, as the windows load it.
    {"assets", {{"catalogue"}, true}},
    // The ui's rooms: what the system gives, the pieces windows are built of, the windows and App.
    {"ui/platform", {{"store", "layout", "formats", "catalogue"}, true}},
    {"ui/widgets", {{"ui/platform", "store", "layout", "lettering", "formats", "catalogue"}, true}},
    {"ui", {{"ui/widgets", "ui/platform", "rules", "game", "store", "besttimes", "layout", "formats", "catalogue", "assets"},
            true}},
    // Benchmarks measure the game from outside, as its tests do.
    {"bench", {{"ui", "ui/widgets", "ui/platform", "rules", "game", "store", "besttimes", "layout", "formats", "catalogue",
                "assets"},
               true}},
};

// The folder of `arrows`, or the first path component, that `target` lies in.
std::string folderOf(const std::string& target, const std::map<std::string, Arrows>& arrows = kArrows) {
  std::string best = target.substr(0, target.find('/'));
  for (const auto& [folder, arrow] : arrows)
    if (target.starts_with(folder + "/") && folder.size() > best.size()) best = folder;
  return best;
}

// The include on `line`: its opening mark, '<' or '"', and what it names; nothing for a line that
// includes nothing. Read by hand: GCC 12 warns inside <regex> under the sanitizers.
std::optional<std::pair<char, std::string>> includeOn(std::string_view line) {
  const auto skipSpaces = [&line] {
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
  };
  skipSpaces();
  if (!line.starts_with('#')) return std::nullopt;
  line.remove_prefix(1);
  skipSpaces();
  if (!line.starts_with("include")) return std::nullopt;
  line.remove_prefix(std::string_view("include").size());
  skipSpaces();
  if (!line.starts_with('<') && !line.starts_with('"')) return std::nullopt;
  const char open = line.front();
  line.remove_prefix(1);
  const std::size_t end = line.find_first_of(">\"");
  if (end == 0 || end == std::string_view::npos) return std::nullopt;
  return std::pair{open, std::string(line.substr(0, end))};
}

// One line per include that takes no allowed arrow, as "game/game.h:9: game -> ui (ui/app.h)".
std::vector<std::string> wrongIncludes(const fs::path& root) {
  std::vector<std::string> wrong;
  for (const auto& [folder, arrows] : kArrows) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || (entry.path().extension() != ".h" && entry.path().extension() != ".cpp")) continue;
      // A room's files are its own, not those of the rooms inside it.
      if (folderOf(fs::relative(entry.path(), root).generic_string()) == folder) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const auto include = includeOn(line);
        if (!include) continue;
        const std::string& target = include->second;
        std::string to;
        if (include->first == '<') {
          if ((target.starts_with('Q') || target.starts_with("qt")) && !arrows.qt) to = "Qt";
        } else if (target.find('/') != std::string::npos) {
          to = folderOf(target);
          if (to == folder || arrows.reaches.contains(to)) to.clear();
        }
        if (!to.empty())
          wrong.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) + ": " + folder +
                          " -> " + to + " (" + target + ")");
      }
    }
  }
  std::sort(wrong.begin(), wrong.end());
  return wrong;
}

// A cycle among the arrows, as "a -> b -> a", or "" when they have none.
std::string cycleOf(const std::map<std::string, Arrows>& arrows) {
  std::map<std::string, int> state;  // 1 on the path being walked, 2 done
  std::vector<std::string> path;
  std::string found;
  std::function<bool(const std::string&)> walk = [&](const std::string& folder) {
    if (state[folder] == 2) return false;
    path.push_back(folder);
    if (state[folder] == 1) {
      const auto first = std::find(path.begin(), path.end(), folder);
      for (auto it = first; it != path.end(); ++it) found += (it == first ? "" : " -> ") + *it;
      return true;
    }
    state[folder] = 1;
    if (const auto it = arrows.find(folder); it != arrows.end())
      for (const std::string& to : it->second.reaches)
        if (walk(to)) return true;
    state[folder] = 2;
    path.pop_back();
    return false;
  };
  for (const auto& [folder, arrow] : arrows)
    if (walk(folder)) return found;
  return {};
}

TEST(IncludeArrows, RunOneWayOnly) {
  EXPECT_EQ(cycleOf(kArrows), "");
  // A planted back-arrow is found.
  std::map<std::string, Arrows> planted = kArrows;
  planted["ui/platform"].reaches.insert("ui");
  EXPECT_EQ(cycleOf(planted), "ui -> ui/platform -> ui");
}

TEST(IncludeArrows, EveryFolderIncludesOnlyAlongItsArrows) {
  const fs::path root = TRELK_SOURCE_DIR;
  for (const auto& [folder, arrows] : kArrows) ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
  const std::vector<std::string> wrong = wrongIncludes(root);
  EXPECT_TRUE(wrong.empty()) << "includes that take no allowed arrow:\n" << testing::PrintToString(wrong);
}

TEST(IncludeArrows, NameTheFileTheLineAndTheArrow) {
  test::TempDir dir;
  for (const auto& [folder, arrows] : kArrows) fs::create_directories(dir / folder);
  struct Case {
    const char* file;
    const char* text;
  } cases[] = {
      {"game/game.h", "// a game\n#include \"rules/rules.h\"\n#include \"store/settings.h\"\n#include <vector>\n"},
      {"game/game.cpp", "#include \"game/game.h\"\n\n  #  include \"ui/app.h\"\n"},
      {"store/profile.cpp", "#include \"formats/textdecoder.h\"\n#include \"game/listener.h\"\n"},
      {"besttimes/besttimes.cpp", "#include \"besttimes/besttimes.h\"\n#include \"rules/board.h\"\n"},
      {"rules/board.h", "// #include \"ui/main.h\" is only a comment\n#include <QString>\n#include <array>\n"},
      {"formats/sub/deep.h", "#include <qtgui-config.h>\n"},
      {"formats/notes.txt", "#include \"ui/app.h\"\n"},
      {"catalogue/catalogue.h", "#include <QColor>\n#include <array>\n"},
      // No space before the mark is an include; a longer word than "include" is none.
      {"layout/windows.h", "#include<QRect>\n#includes \"ui/app.h\"\n#include \"\"\n"},
      {"assets/painter/main.cpp",
       "#include <QFile>\n#include \"assets/painter/sounds.h\"\n#include \"catalogue/catalogue.h\"\n"
       "#include \"ui/soundcues.h\"\n#include \"rules/rules.h\"\n#include \"assets/art.h\"\n"},
      {"ui/options.cpp", "#include <QKeyEvent>\n#include \"assets/art.h\"\n#include \"assets/painter/pieces.h\"\n"},
      // The rooms of ui/: a window may use a widget, a widget no window, the platform neither.
      {"ui/widgets/ring.cpp", "#include \"ui/widgets/ring.h\"\n#include \"ui/platform/trace.h\"\n#include \"ui/main.h\"\n"},
      {"ui/platform/language.cpp", "#include \"ui/widgets/labels.h\"\n#include \"ui/app.h\"\n"},
      {"bench/core_bench.cpp", "#include \"ui/app.h\"\n#include \"tests/temp_dir.h\"\n"},
      {"assets/art.cpp", "#include <QFile>\n#include \"store/inimod.h\"\n"},
      // The lettering serves the painter and the captions alike, so it knows neither.
      {"lettering/lettering.cpp", "#include <QPainter>\n#include \"lettering/lettering.h\"\n#include \"layout/windows.h\"\n"
                                  "#include \"ui/widgets/caption.h\"\n"},
  };
  for (const Case& c : cases) {
    fs::create_directories((dir / c.file).parent_path());
    test::writeFile(dir / c.file, c.text);
  }
  EXPECT_EQ(wrongIncludes(dir.path()), (std::vector<std::string>{
                                          "assets/art.cpp:2: assets -> store (store/inimod.h)",
                                          "assets/painter/main.cpp:4: assets/painter -> ui (ui/soundcues.h)",
                                          "assets/painter/main.cpp:5: assets/painter -> rules (rules/rules.h)",
                                          "assets/painter/main.cpp:6: assets/painter -> assets (assets/art.h)",
                                          "bench/core_bench.cpp:2: bench -> tests (tests/temp_dir.h)",
                                          "besttimes/besttimes.cpp:2: besttimes -> rules (rules/board.h)",
                                          "catalogue/catalogue.h:1: catalogue -> Qt (QColor)",
                                          "formats/sub/deep.h:1: formats -> Qt (qtgui-config.h)",
                                          "game/game.cpp:3: game -> ui (ui/app.h)",
                                          "layout/windows.h:1: layout -> Qt (QRect)",
                                          "lettering/lettering.cpp:3: lettering -> layout (layout/windows.h)",
                                          "lettering/lettering.cpp:4: lettering -> ui/widgets (ui/widgets/caption.h)",
                                          "rules/board.h:2: rules -> Qt (QString)",
                                          "store/profile.cpp:2: store -> game (game/listener.h)",
                                          "ui/options.cpp:3: ui -> assets/painter (assets/painter/pieces.h)",
                                          "ui/platform/language.cpp:1: ui/platform -> ui/widgets (ui/widgets/labels.h)",
                                          "ui/platform/language.cpp:2: ui/platform -> ui (ui/app.h)",
                                          "ui/widgets/ring.cpp:3: ui/widgets -> ui (ui/main.h)",
                                      }));
}

}  // namespace
}  // namespace trelk
