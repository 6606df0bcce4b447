// SPDX-License-Identifier: GPL-3.0-or-later
// A game with its own settings and a recording listener, and short ways to read it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/board_helpers.h"
#include "tests/recording_listener.h"

namespace trelk::test {

// One character a hole: '.' Empty, 'o' Peg, 'S' Selected, 'x' Target.
inline std::string looksText(const Play& play) {
  std::string out;
  for (HoleLook look : play.looks)
    out += look == HoleLook::Empty ? '.' : look == HoleLook::Peg ? 'o' : look == HoleLook::Selected ? 'S' : 'x';
  return out;
}

// The rules every click, undo and new game must keep, for a game whose history began on
// `start`. Returns a description of the first broken one, or "" when all hold.
inline std::string brokenInvariant(const Game& game, const Holes& start) {
  const Play& play = game.play();
  int pegs = 0, selectedLooks = 0;
  for (int i = 0; i < kHoleCount; ++i) {
    const HoleLook look = play.looks[i];
    if (play.holes[i]) {
      ++pegs;
      if (look != HoleLook::Peg && look != HoleLook::Selected) return "peg hole " + std::to_string(i) + " looks empty";
    } else if (look != HoleLook::Empty && look != HoleLook::Target) {
      return "empty hole " + std::to_string(i) + " looks like a peg";
    }
    if (look == HoleLook::Selected) {
      ++selectedLooks;
      if (play.selected != i) return "hole " + std::to_string(i) + " looks selected but is not `selected`";
    }
  }
  if (selectedLooks > 1) return "more than one hole looks selected";
  if (pegs != play.pegcount) return "pegcount " + std::to_string(play.pegcount) + " but " + std::to_string(pegs) + " pegs";
  // The history, replayed from the start hole, gives the board.
  Holes replay = start;
  const History& history = game.history();
  for (int m = 0; m < history.movecount; ++m) {
    const Jump j = history.jumps[m];
    if (!isLegal(j, replay)) return "history move " + std::to_string(m) + " is not legal on replay";
    replay[j.from] = replay[j.over] = false;
    replay[j.to] = true;
  }
  if (replay != play.holes) return "history replays to " + text(replay) + ", board is " + text(play.holes);
  return "";
}

class GameTest : public testing::Test {
 protected:
  RecordingListener listener;
  Game game{&listener};

  // A new board window from `start`, with the calls so far forgotten.
  void open(int start, int now = 0) {
    game.setStarthole(start);
    game.openBoard(now, listener);
    listener.calls.clear();
  }

  // The game's calls, each with its step recorded.
  Step click(int hole) { return recorded(game.clickhole(hole)); }
  Step undo() { return recorded(game.undomove()); }
  Step newgame() { return recorded(game.newgame()); }
  Hint hint(int now) {
    const Hint given = game.hint(now);
    recorded(given.step);
    return given;
  }
  Step recorded(Step step) {
    listener.record(step);
    return step;
  }

  // Select `from`, then click `to`.
  void jump(int from, int to) {
    click(from);
    click(to);
  }

  // The move list's lines, an undo as "undone".
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    for (const MoveLine& line : game.moveList().lines) out.push_back(line.undone ? "undone" : moveText(line.jump));
    return out;
  }

  std::string looks() const { return looksText(game.play()); }
  std::string broken() const { return brokenInvariant(game, startBoard(game.starthole())); }
};

}  // namespace trelk::test
