// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's words for what the game reports, each through Qt's translation
// (context "Main"). The move log keeps the game's own English lines (moveText).
#pragma once

#include <QString>
#include <Qt>

#include "game/listener.h"

namespace trelk {

// "Peg 6 to hole 1" for the jump from hole index 5 into hole index 0.
QString moveLineText(const Jump& jump);
// "Move undone".
QString undoneLineText();
// The move list's line for `line`.
QString lineText(const MoveLine& line);

// The countdown above the board: its word, where it stands across the label, and whether it
// shows. Hidden keeps the last word, "GO!", at the right.
QString countdownText(CountdownShows shows);
Qt::Alignment countdownAlignment(CountdownShows shows);
bool countdownVisible(CountdownShows shows);

}  // namespace trelk
