// SPDX-License-Identifier: GPL-3.0-or-later
// Times the game core alone, through trelk::Game with a listener that draws and plays nothing:
// a click (clickhole, and after a jump the move record and checkend), checkend by itself, a
// whole winning game replayed 100000 times, and the hint's table of winnable boards: building
// it, and one winning jump looked up in it.
//
//   core_bench              prints the figures
//   core_bench --line HOLE  prints a winning line from start hole HOLE (1 to 15), one click a
//                           line: "<hole 1-15> <x> <y>", x and y the centre of the hole's box in
//                           board-window pixels at 96 dpi (windows.sh clicks it on the real board)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "game/game.h"
#include "layout/windows.h"
#include "rules/board.h"
#include "rules/rules.h"
#include "rules/solver.h"
#include "store/settings.h"

namespace {

using trelk::Holes;
using trelk::Jump;
using Clock = std::chrono::steady_clock;

constexpr int kGames = 100000;
constexpr int kRepeats = 5;
volatile long sink;  // keeps the checkend loop from being optimised away

std::uint32_t key(const Holes& holes) {
  std::uint32_t bits = 0;
  for (int i = 0; i < trelk::kHoleCount; ++i) bits |= static_cast<std::uint32_t>(holes[i]) << i;
  return bits;
}

bool solve(Holes& holes, int pegs, std::vector<Jump>& line, std::unordered_set<std::uint32_t>& lost) {
  if (pegs == 1) return true;
  if (lost.contains(key(holes))) return false;
  for (const Jump& j : trelk::JumpTable) {
    if (!trelk::isLegal(j, holes)) continue;
    holes[j.from] = holes[j.over] = false;
    holes[j.to] = true;
    line.push_back(j);
    if (solve(holes, pegs - 1, line, lost)) return true;
    line.pop_back();
    holes[j.from] = holes[j.over] = true;
    holes[j.to] = false;
  }
  lost.insert(key(holes));
  return false;
}

// The jumps of a winning game from `start`, the first a depth-first search finds; empty if none.
std::vector<Jump> winningLine(int start) {
  Holes holes;
  holes.fill(true);
  holes[start] = false;
  std::vector<Jump> line;
  std::unordered_set<std::uint32_t> lost;
  solve(holes, trelk::kHoleCount - 1, line, lost);
  return line;
}

std::vector<int> clicksOf(const std::vector<Jump>& line) {
  std::vector<int> clicks;
  for (const Jump& j : line) {
    clicks.push_back(j.from);
    clicks.push_back(j.to);
  }
  return clicks;
}

// Counts the wins so that the replays are known to be whole games; draws and plays nothing.
class Quiet final : public trelk::BoardListener {
 public:
  int wins = 0;
};

double nsSince(Clock::time_point start) {
  return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int printLine(int start) {
  using trelk::layout::px;
  for (int hole : clicksOf(winningLine(start))) {
    const trelk::layout::Rect box = trelk::layout::board::kHoles[static_cast<std::size_t>(hole)];
    std::printf("%d %d %d\n", hole + 1, px(box.left) + px(box.width) / 2, px(box.top) + px(box.height) / 2);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--line") == 0) {
    const int start = std::atoi(argv[2]);
    if (start < 1 || start > trelk::kHoleCount) {
      std::fprintf(stderr, "core_bench: --line takes a start hole 1 to 15\n");
      return 2;
    }
    return printLine(start - 1);
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: core_bench [--line HOLE]\n");
    return 2;
  }

  const int start = 0;
  const std::vector<Jump> line = winningLine(start);
  const std::vector<int> clicks = clicksOf(line);
  std::printf("core: a winning game from hole %d, %zu jumps, %zu clicks, replayed %d times (median of %d)\n",
              start + 1, line.size(), clicks.size(), kGames, kRepeats);

  Quiet quiet;
  trelk::Game game;
  game.setStarthole(start);
  game.openBoard(0, quiet);

  std::vector<double> perClick, perGame, total;
  for (int r = 0; r < kRepeats; ++r) {
    quiet.wins = 0;
    double clickNs = 0;
    const Clock::time_point begin = Clock::now();
    for (int g = 0; g < kGames; ++g) {
      game.newgame();
      const Clock::time_point first = Clock::now();
      for (int hole : clicks)
        if (game.clickhole(hole).end == trelk::GameOutcome::Won) ++quiet.wins;
      clickNs += nsSince(first);
    }
    const double ns = nsSince(begin);
    if (quiet.wins != kGames) {
      std::printf("  the replay won %d of %d games: figures void\n", quiet.wins, kGames);
      return 1;
    }
    perClick.push_back(clickNs / (static_cast<double>(kGames) * static_cast<double>(clicks.size())));
    perGame.push_back(ns / kGames);
    total.push_back(ns / 1e6);
  }

  // checkend on each position the line passes through, after each of its jumps.
  std::vector<trelk::Play> positions;
  trelk::Play play;
  play.holes.fill(true);
  play.holes[start] = false;
  play.pegcount = trelk::kHoleCount - 1;
  for (const Jump& j : line) {
    play.holes[j.from] = play.holes[j.over] = false;
    play.holes[j.to] = true;
    --play.pegcount;
    positions.push_back(play);
  }
  std::vector<double> perCheck;
  long outcomes = 0;
  for (int r = 0; r < kRepeats; ++r) {
    const Clock::time_point begin = Clock::now();
    for (int g = 0; g < kGames; ++g)
      for (const trelk::Play& p : positions) outcomes += trelk::checkend(p).has_value();
    perCheck.push_back(nsSince(begin) / (static_cast<double>(kGames) * static_cast<double>(positions.size())));
  }

  // The winnable table, built as the first hint builds it, and a hint on each position of the line.
  std::vector<double> perBuild, perHint;
  long offered = 0;
  for (int r = 0; r < kRepeats; ++r) {
    constexpr int kBuilds = 100;
    Clock::time_point begin = Clock::now();
    for (int b = 0; b < kBuilds; ++b) {
      const trelk::WinnableTable table = trelk::buildWinnableTable();
      offered += static_cast<long>(table[static_cast<std::size_t>(b % 512)] & 1u);
    }
    perBuild.push_back(nsSince(begin) / kBuilds);
    begin = Clock::now();
    for (int g = 0; g < kGames; ++g)
      for (const trelk::Play& p : positions) offered += trelk::winningJump(p.holes).has_value();
    perHint.push_back(nsSince(begin) / (static_cast<double>(kGames) * static_cast<double>(positions.size())));
  }

  std::printf("  %-44s %10.1f ns\n", "click (clickhole, record, checkend), per click", median(perClick));
  std::printf("  %-44s %10.1f ns\n", "checkend alone, per call", median(perCheck));
  std::printf("  %-44s %10.1f ns\n", "one game: newgame and its clicks", median(perGame));
  std::printf("  %-44s %10.1f ms\n", "100000 games", median(total));
  std::printf("  %-44s %10.1f us\n", "winnable table of 2^15 boards, one build", median(perBuild) / 1e3);
  std::printf("  %-44s %10.1f ns\n", "winning jump looked up, per position", median(perHint));
  sink = outcomes + offered;
  return 0;
}
