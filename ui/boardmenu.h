// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's context menu, and what the player is told of a hint.
#pragma once

#include <QMenu>

#include "game/game.h"

namespace trelk {

class App;
class Main;

// "Hint", "Undo last move", "Restart", "Best times", "Options", "Help", "Exit", each running the
// handler of its key or label. An item that would do nothing now is greyed. Named "boardMenu",
// its actions "hintAction", "undoAction", "restartAction", "bestTimesAction", "optionsAction",
// "helpAction" and "exitAction".
class BoardMenu : public QMenu {
  Q_OBJECT
 public:
  BoardMenu(Main& board, App& app);

  // Pops a menu up at `at` (global pixels); it deletes itself when it closes.
  static BoardMenu* open(Main& board, App& app, QPoint at);
};

// Writes the hint's trace line, and on a board that cannot be won leads the flow to the no-win
// message.
void reportHint(App& app, const Hint& hint);

}  // namespace trelk
