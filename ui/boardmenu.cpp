// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boardmenu.h"

#include <string>

#include "layout/geometry.h"
#include "ui/app.h"
#include "ui/widgets/labels.h"
#include "ui/main.h"
#include "ui/platform/trace.h"

namespace trelk {

// Builds the board's context menu and reports what a hint found. The constructor styles the menu
// and adds one action per item. Hint and Undo are enabled only when the game says they can be
// done, and each action closes the menu before running its handler on the board or the App. open()
// makes a menu that deletes itself when closed and pops it up. reportHint traces the hint's jump
// with one-based holes, and on a board with no win leads the flow to the no-win message.
BoardMenu::BoardMenu(Main& board, App& app) : QMenu(&board) {
  setObjectName(QStringLiteral("boardMenu"));
  // Carved like the move list's panel, so the menu looks part of the board.
  setStyleSheet(QStringLiteral(
      "QMenu { background: rgb(92, 52, 24); border: 1px solid rgb(52, 28, 12); padding: 3px; }"
      "QMenu::item { color: rgb(255, 244, 220); padding: 3px 18px; border-radius: 3px; }"
      "QMenu::item:selected { background: rgba(0, 0, 0, 70); color: white; }"
      "QMenu::item:disabled { color: rgb(160, 128, 100); }"));
  setFont(labelFont(layout::kTextPoints, true));
  struct Item {
    const char* name;
    const char* text;
    std::function<void()> run;
    bool enabled;
  };
  const Item items[] = {
      {"hintAction", QT_TR_NOOP("Hint"), [&board] { board.hint(); }, app.game().canHint()},
      {"undoAction", QT_TR_NOOP("Undo last move"), [&board] { board.undo(); }, app.game().canUndo()},
      {"restartAction", QT_TR_NOOP("Restart"), [&app] { app.restart(); }, true},
      {"bestTimesAction", QT_TR_NOOP("Best times"), [&app] { app.openBestTimes(); }, true},
      {"optionsAction", QT_TR_NOOP("Options"), [&app] { app.openOptions(); }, true},
      {"helpAction", QT_TR_NOOP("Help"), [&app] { app.openHelp(); }, true},
      {"exitAction", QT_TR_NOOP("Exit"), [&app] { app.askQuit(); }, true},
  };
  for (const Item& item : items) {
    // The text is only marked by QT_TR_NOOP in the table and translated here, in BoardMenu's
    // context.
    QAction* action = addAction(tr(item.text));
    action->setObjectName(QString::fromLatin1(item.name));
    action->setEnabled(item.enabled);
    // A screen reader's press triggers the item without the menu's own click, which would
    // close it: the menu goes first, as it does for a click.
    connect(action, &QAction::triggered, this, &QMenu::close);
    connect(action, &QAction::triggered, this, item.run);
  }
}

BoardMenu* BoardMenu::open(Main& board, App& app, QPoint at) {
  auto* menu = new BoardMenu(board, app);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(at);
  return menu;
}

void reportHint(App& app, const Hint& hint) {
  switch (hint.result) {
    case Hint::Result::Given: {
      // Holes are traced one-based, so a jump from index 0 to index 2 traces "hint 1 3".
      const std::string line = "hint " + std::to_string(hint.jump.from + 1) + " " + std::to_string(hint.jump.to + 1);
      trace(line.c_str());
      break;
    }
    case Hint::Result::NoWin:
      trace("hint none");
      app.noWin();
      break;
    case Hint::Result::Ignored:
      trace("hint ignored");
      break;
  }
}

}  // namespace trelk
