// SPDX-License-Identifier: GPL-3.0-or-later
// The best-times window's Clear, driven as a player would, on a file that may not take it.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "tests/gui_fixture.h"
#include "tests/store_fixture.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

constexpr const char* kRankLabels[] = {"first", "second", "third", "fourth", "fifth"};

const std::string kTable =
    "[First]\nname=N1\ntime=00:01:00\ndate=D1\n[Second]\nname=N2\ntime=00:02:00\ndate=D2\n"
    "[Third]\nname=N3\ntime=00:03:00\ndate=D3\n[Fourth]\nname=N4\ntime=00:04:00\ndate=D4\n"
    "[Fifth]\nname=N5\ntime=00:05:00\ndate=D5\n";
const Texts kShown{"N1 with 00:01:00 on D1", "N2 with 00:02:00 on D2", "N3 with 00:03:00 on D3",
                   "N4 with 00:04:00 on D4", "N5 with 00:05:00 on D5"};

// What the program says on stderr meanwhile, through a pipe: a file would be cut short by a
// test's file size limit.
class StderrCapture {
 public:
  StderrCapture() {
    std::fflush(stderr);
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) == 0) {
      saved_ = ::dup(STDERR_FILENO);
      ::dup2(pipe_[1], STDERR_FILENO);
    }
  }
  ~StderrCapture() { said(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture and returns what was said.
  std::string said() {
    if (saved_ < 0) return text_;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    ::close(pipe_[1]);
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe_[0], buffer, sizeof buffer)) > 0;) text_.append(buffer, std::size_t(got));
    ::close(pipe_[0]);
    return text_;
  }

 private:
  int pipe_[2] = {-1, -1};
  int saved_ = -1;
  std::string text_;
};

class HiscoreWindow : public GuiTest {
 public:
  Texts shown() {
    Texts texts;
    for (const char* name : kRankLabels) texts.push_back(child<QLabel>(app->hiscore(), name)->text().toStdString());
    return texts;
  }
};

// With a read-only trelk.ini or a full disk, Clear showed an empty table while the file kept
// its times, and said nothing: they came back when the window opened again.
struct ClearCase {
  const char* name;
  bool readOnly;
  bool diskFull;
  Texts after;      // the window after two clicks on Clear
  int complaints;   // lines on stderr that say the times were not cleared
};
void PrintTo(const ClearCase& c, std::ostream* out) { *out << c.name; }

class HiscoreClear : public HiscoreWindow, public testing::WithParamInterface<ClearCase> {};

TEST_P(HiscoreClear, RegressionClearShowsWhatTheFileHoldsAndSaysOnceWhenItCouldNotWrite) {
  const ClearCase& c = GetParam();
  writeFile(dir / "trelk.ini", "[Player]\nname=Ann\n" + kTable);
  toBoard(3);
  clickLabel(boardWindow(), "Label7");
  ASSERT_NE(app->hiscore(), nullptr);
  EXPECT_EQ(shown(), kShown);
  const std::string before = readFile(dir / "trelk.ini");
  if (c.readOnly) fs::permissions(dir / "trelk.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  StderrCapture capture;
  {
    std::optional<FileSizeLimit> full;
    if (c.diskFull) full.emplace(8);
    clickLabel(app->hiscore(), "Label15");
    clickLabel(app->hiscore(), "Label15");
  }
  const std::string said = capture.said();
  EXPECT_EQ(shown(), c.after);
  int complaints = 0;
  for (std::size_t at = 0; (at = said.find("best times were not cleared", at)) != std::string::npos; ++at) ++complaints;
  EXPECT_EQ(complaints, c.complaints) << said;
  if (c.complaints > 0) {
    EXPECT_EQ(readFile(dir / "trelk.ini"), before);
  }

  // Opened again, the window shows the same table.
  clickLabel(app->hiscore(), "Label14");
  clickLabel(boardWindow(), "Label7");
  EXPECT_EQ(shown(), c.after);
  fs::permissions(dir / "trelk.ini", fs::perms::owner_read | fs::perms::owner_write);
}

INSTANTIATE_TEST_SUITE_P(Files, HiscoreClear,
                         testing::Values(ClearCase{"Writable", false, false, Texts(5), 0},
                                         ClearCase{"ReadOnly", true, false, kShown, 1},
                                         ClearCase{"DiskFull", false, true, kShown, 1}),
                         rowName<ClearCase>);

// A rank name of 1 MiB took 11 s to show, 15 MiB 78 s: the window fits each label's text by
// measuring it at up to 16 sizes. What reaches the labels is a name, time and date of at most
// kMaxNameChars characters each.
TEST_F(HiscoreWindow, RegressionAHugeRankReachesTheLabelCut) {
  const std::string huge(std::size_t{1} << 20, 'n');
  writeFile(dir / "trelk.ini", "[First]\nname=" + huge + "\ntime=00:01:00\ndate=" + huge + "\n");
  toBoard(3);
  clickLabel(boardWindow(), "Label7");
  ASSERT_NE(app->hiscore(), nullptr);
  const QString text = child<QLabel>(app->hiscore(), "first")->text();
  EXPECT_LE(static_cast<std::size_t>(text.size()), 2 * kMaxNameChars + 40) << "bounded, whatever the file holds";
  EXPECT_TRUE(text.startsWith(QString(static_cast<int>(kMaxNameChars), u'n') + " with 00:01:00")) << text.left(80).toStdString();
}

}  // namespace
}  // namespace trelk::test
