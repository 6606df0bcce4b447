// SPDX-License-Identifier: GPL-3.0-or-later
// No event loop inside another: a box's exec() ran the board's timers and the game under a
// handler that had not returned. Every box is a window of the flow; this reads the windows'
// sources for a call that would bring one back, as the include arrows are read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace trelk {
namespace {

namespace fs = std::filesystem;

// One line per call under `root`/ui that runs an event loop of its own, as
// "ui/help.cpp:12: box.exec();": exec() on anything (a dialog, a message box, a menu, a drag),
// a QEventLoop, processEvents(). The program's own loop, QApplication::exec(), is none of them.
std::vector<std::string> nestedLoops(const fs::path& root) {
  static const std::regex kLoop(R"(\bexec\s*\(|\bQEventLoop\b|\bprocessEvents\s*\()");
  static const std::regex kProgramLoop(R"(\bQ(Core|Gui)?Application::exec\s*\(\s*\))");
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "ui"))
    if (entry.is_regular_file() && (entry.path().extension() == ".h" || entry.path().extension() == ".cpp"))
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> found;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string code = std::regex_replace(line.substr(0, line.find("//")), kProgramLoop, "");
      if (!std::regex_search(code, kLoop)) continue;
      const std::size_t first = line.find_first_not_of(' ');
      found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number) + ": " +
                      line.substr(first == std::string::npos ? 0 : first));
    }
  }
  return found;
}

TEST(NestedLoops, NoneInTheWindows) {
  const std::vector<std::string> found = nestedLoops(TRELK_SOURCE_DIR);
  EXPECT_TRUE(found.empty()) << "event loops inside the program's own:\n" << testing::PrintToString(found);
}

TEST(NestedLoops, APlantedOneIsFoundWhereverItIs) {
  test::TempDir dir;
  struct Case {
    const char* file;
    const char* text;
  } cases[] = {
      {"ui/help.cpp", "  QMessageBox box(QMessageBox::NoIcon, title, text);\n  box.exec();\n"},
      {"ui/platform/boxes.cpp", "return dialog->exec() == QDialog::Accepted;\n"},
      {"ui/boardmenu.h", "  menu.exec (at);\n"},
      {"ui/widgets/wait.cpp", "QEventLoop loop;\nwhile (busy) QCoreApplication::processEvents();\n"},
      // Not loops: the program's own, a comment, another word, a file that is no source.
      {"ui/trelk.cpp", "  return QApplication::exec();\n"},
      {"ui/app.cpp", "// box.exec() would run the timers under the handler\nexecute();\n"},
      {"ui/notes.txt", "box.exec();\n"},
  };
  for (const Case& c : cases) {
    fs::create_directories((dir / c.file).parent_path());
    test::writeFile(dir / c.file, c.text);
  }
  EXPECT_EQ(nestedLoops(dir.path()), (std::vector<std::string>{
                                         "ui/boardmenu.h:1: menu.exec (at);",
                                         "ui/help.cpp:2: box.exec();",
                                         "ui/platform/boxes.cpp:1: return dialog->exec() == QDialog::Accepted;",
                                         "ui/widgets/wait.cpp:1: QEventLoop loop;",
                                         "ui/widgets/wait.cpp:2: while (busy) QCoreApplication::processEvents();",
                                     }));
}

}  // namespace
}  // namespace trelk
