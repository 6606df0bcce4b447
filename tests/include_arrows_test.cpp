// SPDX-License-Identifier: GPL-3.0-or-later
// The arrows between the Qt-free libraries, read from their sources: a folder includes itself,
// the folders its arrows reach and the standard library, and nothing of Qt. The CMake links
// follow the same arrows; this is what stops the next wrong include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;

// Every Qt-free folder and the folders it may include.
const std::map<std::string, std::set<std::string>> kArrows = {
    {"rules", {}},
    {"layout", {}},
    {"formats", {}},
    {"store", {"formats"}},
    {"game", {"rules", "store"}},
    {"besttimes", {"store"}},
};

// One line per include that takes no allowed arrow, as "game/game.h:9: game -> ui (ui/app.h)".
std::vector<std::string> wrongIncludes(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> wrong;
  for (const auto& [folder, reaches] : kArrows) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
      if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch include;
        if (!std::regex_search(line, include, kInclude)) continue;
        const std::string target = include[2];
        std::string to;
        if (include[1] == "<") {
          if (target.starts_with('Q') || target.starts_with("qt")) to = "Qt";
        } else if (const auto slash = target.find('/'); slash != std::string::npos) {
          to = target.substr(0, slash);
          if (to == folder || reaches.contains(to)) to.clear();
        }
        if (!to.empty())
          wrong.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) + ": " + folder +
                          " -> " + to + " (" + target + ")");
      }
    }
  }
  return wrong;
}

TEST(IncludeArrows, TheQtFreeLibrariesIncludeOnlyAlongTheirArrows) {
  const fs::path root = TRELK_SOURCE_DIR;
  for (const auto& [folder, reaches] : kArrows) ASSERT_TRUE(fs::is_directory(root / folder)) << folder;
  const std::vector<std::string> wrong = wrongIncludes(root);
  EXPECT_TRUE(wrong.empty()) << "includes that take no allowed arrow:\n" << testing::PrintToString(wrong);
}

TEST(IncludeArrows, NameTheFileTheLineAndTheArrow) {
  test::TempDir dir;
  for (const auto& [folder, reaches] : kArrows) fs::create_directories(dir / folder);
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
  };
  for (const Case& c : cases) {
    fs::create_directories((dir / c.file).parent_path());
    test::writeFile(dir / c.file, c.text);
  }
  EXPECT_EQ(wrongIncludes(dir.path()), (std::vector<std::string>{
                                          "besttimes/besttimes.cpp:2: besttimes -> rules (rules/board.h)",
                                          "formats/sub/deep.h:1: formats -> Qt (qtgui-config.h)",
                                          "game/game.cpp:3: game -> ui (ui/app.h)",
                                          "rules/board.h:2: rules -> Qt (QString)",
                                          "store/profile.cpp:2: store -> game (game/listener.h)",
                                      }));
}

}  // namespace
}  // namespace trelk
