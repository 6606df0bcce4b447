// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gamewords.h"

#include <QCoreApplication>

namespace trelk {

// Holes count from zero in the game and from one in the words, so a jump from index 5 into index 0
// reads "Peg 6 to hole 1".
QString moveLineText(const Jump& jump) {
  return QCoreApplication::translate("Main", "Peg %1 to hole %2").arg(jump.from + 1).arg(jump.to + 1);
}

QString undoneLineText() { return QCoreApplication::translate("Main", "Move undone"); }

// An undone line shows only "Move undone"; its jump is not read.
QString lineText(const MoveLine& line) { return line.undone ? undoneLineText() : moveLineText(line.jump); }

QString countdownText(CountdownShows shows) {
  switch (shows) {
    case CountdownShows::Ready: return QCoreApplication::translate("Main", "Ready...");
    case CountdownShows::Set: return QCoreApplication::translate("Main", "Set...");
    case CountdownShows::Go:
    // Hidden shares Go's word, so a hidden label still holds "GO!" should it show again.
    case CountdownShows::Hidden: return QCoreApplication::translate("Main", "GO!");
  }
  // Reached only by a value no case names.
  return {};
}

Qt::Alignment countdownAlignment(CountdownShows shows) {
  switch (shows) {
    case CountdownShows::Ready: return Qt::AlignLeft;
    case CountdownShows::Set: return Qt::AlignHCenter;
    case CountdownShows::Go:
    // Hidden stands where Go stood, at the right.
    case CountdownShows::Hidden: return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

bool countdownVisible(CountdownShows shows) { return shows != CountdownShows::Hidden; }

}  // namespace trelk
