// SPDX-License-Identifier: GPL-3.0-or-later
// The move log "moves.txt", written by real games as they end.
#include "store/movelogfile.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game.h"
#include "tests/store_fixture.h"

namespace trelk {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// Hole numbers as the log text prints them; play() subtracts one from each to get the index
// clickhole takes, so {3, 1} clicks holes 2 then 0.
struct Move {
  int from;  // hole numbers 1..15
  int to;
};

// From hole 1 empty: a win, and eleven of its jumps followed by (12, 5), which leaves the
// board stuck; (9, 14), (15, 12) then win after undoing (12, 5).
const std::vector<Move> kWin{{3, 1}, {5, 3}, {11, 2}, {2, 4}, {9, 7}, {6, 8}, {4, 11},
                             {13, 6}, {1, 10}, {14, 9}, {10, 12}, {9, 14}, {15, 12}};
const std::vector<Move> kStuckEnd{{12, 5}};
const std::vector<Move> kWinAfterStuck{{9, 14}, {15, 12}};
// Each jump is written as its text followed by a comma and a space, the last one too, so the value
// ends in ", " and the file's line is "Puzzle1=" followed by it.
const std::string kWinText =
    "Peg 3 to hole 1, Peg 5 to hole 3, Peg 11 to hole 2, Peg 2 to hole 4, Peg 9 to hole 7, "
    "Peg 6 to hole 8, Peg 4 to hole 11, Peg 13 to hole 6, Peg 1 to hole 10, Peg 14 to hole 9, "
    "Peg 10 to hole 12, Peg 9 to hole 14, Peg 15 to hole 12, ";
// The same first eleven jumps as kWinText, then the jump that leaves the board stuck; the whole
// stuck game is written as one value.
const std::string kStuckText =
    "Peg 3 to hole 1, Peg 5 to hole 3, Peg 11 to hole 2, Peg 2 to hole 4, Peg 9 to hole 7, "
    "Peg 6 to hole 8, Peg 4 to hole 11, Peg 13 to hole 6, Peg 1 to hole 10, Peg 14 to hole 9, "
    "Peg 10 to hole 12, Peg 12 to hole 5, ";

// Keeps every value handed to the file as well.
class CountingLog : public MoveLog {
 public:
  explicit CountingLog(const std::filesystem::path& dir) : file_(dir) {}
  // Records the pair as "key=value" before passing it on, so a test can count writes even when a
  // later write replaced the same key in the file.
  void writeMoves(const std::string& key, const std::string& value) override {
    writes.push_back(key + "=" + value);
    file_.writeMoves(key, value);
  }
  std::vector<std::string> writes;

 private:
  MoveLogFile file_;
};

// Members are built in the order they are declared: dir before log, whose initialiser reads
// dir.path(), and log before game, which is handed &log.
class MoveLogTest : public testing::Test {
 protected:
  // Start hole 0 is the one that every test's moves and the key Puzzle1 assume.
  MoveLogTest() : game(&log) {
    game.setStarthole(0);
    game.openBoard(0, listener);
  }
  // Each click's step handed on as the flow does: an ending one's moves to the log.
  void play(const std::vector<Move>& moves, std::size_t count = SIZE_MAX) {
    // count caps how many moves are played: play(kWin, 11) plays the first eleven, and the
    // SIZE_MAX default plays them all.
    for (std::size_t i = 0; i < moves.size() && i < count; ++i) {
      game.clickhole(moves[i].from - 1);
      const Step step = game.clickhole(moves[i].to - 1);
      // A step carries moves to log only where the game ends, as the counted writes below show; a
      // plain jump writes nothing.
      if (step.log) game.writemoves(*step.log);
    }
  }

  TempDir dir;
  struct : BoardListener {} listener;  // sees nothing
  CountingLog log{dir.path()};
  Game game;
};

// Thirteen jumps from fourteen pegs leave one peg; no settings file may appear, because the move
// log writes only moves.txt.
TEST_F(MoveLogTest, WonGameWritesItsMovesUnderItsStartHole) {
  play(kWin);
  EXPECT_EQ(game.play().pegcount, 1);
  EXPECT_EQ(readFile(dir / "moves.txt"), "[Moves]\nPuzzle1=" + kWinText + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "trelk.ini"));
}

TEST_F(MoveLogTest, UndoneJumpsAreNotLogged) {
  play(kWin, 2);
  play({{11, 4}});
  game.undomove();
  play({{11, 2}, {2, 4}});
  play({{12, 5}});
  game.undomove();
  play({kWin.begin() + 4, kWin.end()});
  // Two undone jumps and a win, yet only the winning click wrote, and its value holds none of the
  // undone jumps.
  ASSERT_EQ(log.writes.size(), 1u);
  EXPECT_EQ(readFile(dir / "moves.txt"), "[Moves]\nPuzzle1=" + kWinText + "\n");
}

TEST_F(MoveLogTest, StuckDeclinedThenWonWritesTwiceAndKeepsTheWin) {
  play(kWin, 11);
  play(kStuckEnd);
  // The stuck end writes its value at once. After stuckNo and an undo, the win writes Puzzle1
  // again and replaces it, so writes counts two while the file keeps only the win.
  ASSERT_EQ(log.writes.size(), 1u);
  EXPECT_EQ(log.writes[0], "Puzzle1=" + kStuckText);
  game.stuckNo();
  game.undomove();
  play(kWinAfterStuck);
  EXPECT_EQ(log.writes.size(), 2u);
  EXPECT_EQ(readFile(dir / "moves.txt"), "[Moves]\nPuzzle1=" + kWinText + "\n");
}

TEST_F(MoveLogTest, LaterGameReplacesOnlyItsOwnKey) {
  // Windows line endings and the neighbouring keys must survive: Puzzle5 and Puzzle15, which has
  // no trailing comma, stay in place, and only Puzzle1's old value is replaced.
  writeFile(dir / "moves.txt", "[Moves]\r\nPuzzle5=Peg 3 to hole 5, \r\nPuzzle1=old, \r\nPuzzle15=x\r\n");
  play(kWin, 11);
  play(kStuckEnd);
  // After stuckYes the whole of kWin is played again from the start, as the file's final value
  // shows.
  game.stuckYes();
  play(kWin);
  EXPECT_EQ(readFile(dir / "moves.txt"),
            "[Moves]\r\nPuzzle5=Peg 3 to hole 5, \r\nPuzzle1=" + kWinText + "\r\nPuzzle15=x\r\n");
}

// A moves.txt of mode 0444 was replaced; a linked one was replaced by a regular file.
TEST_F(MoveLogTest, RegressionWritesOnlyWhatThePlayerMayAndThroughLinks) {
  struct Case {
    const char* name;
    bool readOnly;
    bool linked;  // moves.txt is a link to logs/moves.txt
    std::string after;
  } const cases[] = {
      {"readOnly", true, false, "[Moves]\nPuzzle5=x\n"},
      {"linked", false, true, "[Moves]\nPuzzle5=x\nPuzzle1=Peg 3 to hole 1, \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir mine;
    // In the linked row, moves.txt is a symbolic link made below, and file is its target inside
    // logs.
    const auto file = c.linked ? mine / "logs" / "moves.txt" : mine / "moves.txt";
    std::filesystem::create_directories(file.parent_path());
    writeFile(file, "[Moves]\nPuzzle5=x\n");
    if (c.linked) std::filesystem::create_symlink(file, mine / "moves.txt");
    // Only the owner may read the file now, so a write that replaced the file would show as
    // changed text.
    if (c.readOnly) std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    test::giveToPlayer(mine.path());
    test::asPlayer([&] {
      MoveLogFile(mine.path()).writeMoves("Puzzle1", "Peg 3 to hole 1, ");
      return 0;
    });
    // The read-only file is left as it was; the linked target gains the new key at its end, and
    // the link itself stays a link.
    EXPECT_EQ(readFile(file), c.after);
    EXPECT_EQ(std::filesystem::is_symlink(mine / "moves.txt"), c.linked);
  }
}

TEST_F(MoveLogTest, FailedWriteIsIgnored) {
  // A log aimed at a directory that does not exist replaces the fixture's log; the game still
  // reaches its one-peg end, and nothing creates the directory.
  MoveLogFile nowhere(dir / "missing");
  game.setMoveLog(&nowhere);
  play(kWin);
  EXPECT_EQ(game.play().pegcount, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

}  // namespace
}  // namespace trelk
