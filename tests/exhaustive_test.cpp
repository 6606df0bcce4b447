// SPDX-License-Identifier: GPL-3.0-or-later
// Every reachable position from every start hole, played through real clicks, and a long
// random walk of clicks, undos and restarts. Both check the game's invariants after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <unordered_map>
#include <vector>

#include "tests/game_fixture.h"

namespace trelk::test {
namespace {

using Bits = std::uint16_t;

// Packs a board into a mask with bit i set when hole i holds a peg. Pegs in holes 0 and 2 give
// 0b101 = 5. All 15 holes fit in 16 bits.
Bits bits(const Holes& holes) {
  Bits b = 0;
  for (int i = 0; i < kHoleCount; ++i)
    if (holes[i]) b = static_cast<Bits>(b | (1u << i));
  return b;
}

// Inverse of bits: bit i of b becomes hole i.
Holes holesOf(Bits b) {
  Holes holes{};
  for (int i = 0; i < kHoleCount; ++i) holes[i] = (b >> i) & 1u;
  return holes;
}

// The plain recursive search: jumps worked out from the triangle's geometry, not the table.
struct BitJump {
  // Each field is a one-bit mask, not a hole index, so a jump tests against a position with a
  // single &.
  Bits from, over, to;
};

// Row r (0 to 4) holds 5 - r holes, and row r starts at index firsts[r]; index returns -1 off the
// triangle. From hole 0, direction (0,1) gives 0 over 1 to 2, and (1,0) gives 0 over 5 to 9. The
// directions come in opposite pairs, so every line of three holes yields a jump from each end.
std::vector<BitJump> geometryJumps() {
  const int firsts[] = {0, 5, 9, 12, 14};
  auto index = [&](int r, int p) { return (r < 0 || r > 4 || p < 0 || p > 4 - r) ? -1 : firsts[r] + p; };
  std::vector<BitJump> out;
  for (int r = 0; r < 5; ++r)
    for (int p = 0; p <= 4 - r; ++p)
      for (auto [dr, dp] : {std::pair{0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 0}, {-1, 1}}) {
        const int over = index(r + dr, p + dp), to = index(r + 2 * dr, p + 2 * dp);
        if (over >= 0 && to >= 0)
          out.push_back({Bits(1u << index(r, p)), Bits(1u << over), Bits(1u << to)});
      }
  return out;
}

// Counts jump sequences that end with one peg. A position with more pegs and no legal jump adds
// nothing, so it counts 0. A jump needs pegs on from and over and an empty to; it clears from and
// over and fills to. The result depends only on pos, so memo may be shared across calls as long as
// the jump list is the same.
std::uint64_t countWinsPlain(Bits pos, const std::vector<BitJump>& jumps, std::unordered_map<Bits, std::uint64_t>& memo) {
  if (std::popcount(pos) == 1) return 1;
  if (auto it = memo.find(pos); it != memo.end()) return it->second;
  std::uint64_t n = 0;
  for (const BitJump& j : jumps)
    if ((pos & j.from) && (pos & j.over) && !(pos & j.to))
      n += countWinsPlain(static_cast<Bits>((pos & ~j.from & ~j.over) | j.to), jumps, memo);
  return memo[pos] = n;
}

TEST(Exhaustive, EveryJumpFromEveryReachablePositionThroughClicks) {
  const std::vector<BitJump> jumps = geometryJumps();
  Game game;
  std::cout << "winning jump sequences by start hole:";
  for (int start = 0; start < kHoleCount; ++start) {
    SCOPED_TRACE(start);
    // Explore with the game itself: each position's next positions are what clicks produce.
    std::map<Bits, std::vector<Bits>> next;
    std::vector<Bits> todo{bits(startBoard(start))};
    // Creating the start's entry marks it as seen, so a later jump back to it is not pushed again.
    next[todo.front()];
    while (!todo.empty()) {
      const Bits pos = todo.back();
      todo.pop_back();
      const Holes holes = holesOf(pos);
      for (int a = 0; a < kHoleCount; ++a) {
        if (!holes[a]) continue;
        // Each click starts from the same freshly set position, because clicks change the
        // selection and the board.
        game.setPosition(holes);
        game.clickhole(a);
        ASSERT_EQ(brokenInvariant(game, holes), "") << "after selecting " << a << " on " << text(holes);
        // With indicators on, the markers are exactly the legal landings.
        std::vector<int> landings;
        for (int b = 0; b < kHoleCount; ++b)
          if (game.play().looks[b] == HoleLook::Target) landings.push_back(b);
        std::vector<int> legal;
        for (const BitJump& j : jumps)
          if (j.from == (1u << a) && (pos & j.over) && !(pos & j.to)) legal.push_back(std::countr_zero(j.to));
        std::sort(legal.begin(), legal.end());
        ASSERT_EQ(landings, legal) << "landings of " << a << " on " << text(holes);
        for (int b : landings) {
          game.setPosition(holes);
          game.clickhole(a);
          // Each landing is replayed from the set position, so its history holds exactly this one
          // jump.
          const Step step = game.clickhole(b);
          ASSERT_EQ(brokenInvariant(game, holes), "") << a << " to " << b << " on " << text(holes);
          ASSERT_EQ(game.history().movecount, 1) << a << " to " << b << " on " << text(holes);
          const Bits after = bits(game.play().holes);
          const int pegs = std::popcount(after);
          ASSERT_EQ(step.happened, Happened::Jumped);
          ASSERT_EQ(step.end == GameOutcome::Won, pegs == 1) << text(game.play().holes);
          const bool stuck = pegs > 1 && !pegCanMove(game.play().holes);
          ASSERT_EQ(step.end == GameOutcome::Stuck, stuck) << text(game.play().holes);
          next[pos].push_back(after);
          // emplace succeeds only the first time a position is seen, so each position is expanded
          // once. next[pos] keeps every jump, including repeats of the same result.
          if (next.emplace(after, std::vector<Bits>{}).second) todo.push_back(after);
        }
      }
    }
    // Count the winning sequences over the positions the clicks reached, memoised.
    std::map<Bits, std::uint64_t> wins;
    // Counts winning sequences along the edges the clicks found. A position with no recorded next
    // positions gets an empty list from operator[] and counts 0.
    std::function<std::uint64_t(Bits)> count = [&](Bits pos) -> std::uint64_t {
      if (std::popcount(pos) == 1) return 1;
      if (auto it = wins.find(pos); it != wins.end()) return it->second;
      std::uint64_t n = 0;
      for (Bits after : next[pos]) n += count(after);
      return wins[pos] = n;
    };
    std::unordered_map<Bits, std::uint64_t> memo;
    const std::uint64_t viaClicks = count(bits(startBoard(start)));
    // The click graph must agree with the search built from geometry alone.
    EXPECT_EQ(viaClicks, countWinsPlain(bits(startBoard(start)), jumps, memo));
    EXPECT_GT(viaClicks, 0u);
    std::cout << ' ' << viaClicks;
  }
  std::cout << '\n';
}

TEST(Exhaustive, SymmetricStartHolesHaveEqualCounts) {
  // Turning the triangle a third maps hole 1 to 5 to 15; mirroring maps hole 1 to 5.
  const std::vector<BitJump> jumps = geometryJumps();
  std::unordered_map<Bits, std::uint64_t> memo;
  // One memo serves every start, because a count depends only on the position.
  auto wins = [&](int start) { return countWinsPlain(bits(startBoard(start)), jumps, memo); };
  // The groups are the holes that the rotations and the mirror map onto one another: the corners,
  // the holes next to them, the edge middles (2, 9, 11), and the inner three.
  for (auto group : {std::vector{0, 4, 14}, {1, 3, 5, 8, 12, 13}, {2, 9, 11}, {6, 7, 10}})
    for (int hole : group) EXPECT_EQ(wins(hole), wins(group.front())) << hole;
}

TEST(RandomPlay, ClicksUndosAndRestartsKeepTheBoardAndHistoryInStep) {
  const unsigned seed = 20261213;
  std::cout << "random play seed " << seed << '\n';
  // The seed is fixed and printed, so a failing step can be replayed.
  std::mt19937 rng(seed);
  RecordingListener listener;
  Game game(&listener);
  const std::vector<BitJump> jumps = geometryJumps();
  std::unordered_map<Bits, std::uint64_t> memo;
  game.setStarthole(static_cast<int>(rng() % 15));
  game.openBoard(0, listener);
  int now = 0, games = 0, wins = 0;
  for (int step = 0; step < 50000; ++step) {
    // Cleared each step, so only() sees just this step's calls.
    listener.calls.clear();
    const unsigned roll = rng() % 100;
    if (roll < 45) {
      // Play as someone who knows the way: a jump from which a win can still be reached.
      std::vector<BitJump> good;
      const Bits pos = bits(game.play().holes);
      for (const BitJump& j : jumps)
        if ((pos & j.from) && (pos & j.over) && !(pos & j.to) &&
            countWinsPlain(static_cast<Bits>((pos & ~j.from & ~j.over) | j.to), jumps, memo) > 0)
          good.push_back(j);
      if (!good.empty()) {
        const BitJump j = good[rng() % good.size()];
        listener.record(game.clickhole(std::countr_zero(j.from)));
        listener.record(game.clickhole(std::countr_zero(j.to)));
      }
    } else if (roll < 75) {
      // A roll of 15, or -1 when the second roll (1 in 50) hits, gives a click outside holes 0 to
      // 14.
      listener.record(game.clickhole(static_cast<int>(rng() % 16) - (rng() % 50 == 0 ? 1 : 0)));
    } else if (roll < 85) {
      listener.record(game.undomove());
    } else if (roll < 86) {
      listener.record(game.newgame());
      ++games;
    } else if (roll < 92) {
      listener.record(game.hint(now).step);
    } else if (roll < 96) {
      // Time only moves forward: +2 per countdown tick and +1 per clock tick.
      game.countdownTick(now += 2);
    } else if (roll < 99) {
      game.clockTick(now += 1);
    } else {
      game.clockSwitch();
    }
    // Answer an offer or reopen a won board, as the windows would.
    if (!listener.only("stuck").empty()) {
      if (rng() % 2) listener.record(game.stuckYes()); else game.stuckNo();
    }
    // After a win the board is closed and reopened on a new random start hole.
    if (!listener.only("won").empty()) {
      ++wins;
      game.closeBoard();
      game.setStarthole(static_cast<int>(rng() % 15));
      game.openBoard(now, listener);
    }
    const std::string broken = brokenInvariant(game, startBoard(game.starthole()));
    ASSERT_EQ(broken, "") << "step " << step << " (seed " << seed << ")";
    // A start leaves 14 pegs. Each jump removes one and each undo restores one, so the peg count
    // follows the move count.
    ASSERT_EQ(game.play().pegcount, 14 - game.history().movecount) << "step " << step;
    // The clock has a time to file exactly when its countdown is over.
    ASSERT_EQ(game.clock().elapsed.size(), game.clock().countdownRunning ? 0u : 8u) << "step " << step;
  }
  std::cout << "restarts " << games << ", wins " << wins << '\n';
  // A walk with no win never exercised winning or reopening.
  EXPECT_GT(wins, 0) << "the walk never reached a win; it tests too little";
}

}  // namespace
}  // namespace trelk::test
