// SPDX-License-Identifier: GPL-3.0-or-later
// A listener that writes down every call, in order, as a short line.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace trelk::test {

inline const char* name(HoleLook look) {
  switch (look) {
    case HoleLook::Empty: return "Empty";
    case HoleLook::Peg: return "Peg";
    case HoleLook::Selected: return "Selected";
    case HoleLook::Target: return "Target";
  }
  return "?";
}

inline const char* name(Happened happened) {
  switch (happened) {
    case Happened::Nothing: return "Nothing";
    case Happened::Selected: return "Selected";
    case Happened::Refused: return "Refused";
    case Happened::Jumped: return "Jumped";
    case Happened::Undone: return "Undone";
  }
  return "?";
}

// The countdown as the board window words it ("Ready... left"), so a record reads as it shows.
inline std::string name(CountdownShows shows) {
  switch (shows) {
    case CountdownShows::Ready: return "Ready... left";
    case CountdownShows::Set: return "Set... centre";
    case CountdownShows::Go: return "GO! right";
    case CountdownShows::Hidden: return "GO! right hidden";
  }
  return "?";
}

// The board's calls, the move log's writes and the steps the test hands it (record) go to one
// record, so it holds them in the order they happened.
class RecordingListener : public BoardListener, public MoveLog {
 public:
  std::vector<std::string> calls;

  // A step as lines: its looks in hole order, what happened (unless Nothing), a cleared list,
  // the appended line ("line undone" for an undo), the end and what it gives the move log
  // ("to log"), then the clock and the timers as the listener's calls would say them.
  void record(const Step& step) {
    for (const LookChange& c : step.looks) calls.push_back("look " + std::to_string(c.hole) + " " + name(c.look));
    if (step.happened != Happened::Nothing) calls.push_back(std::string("happened ") + name(step.happened));
    if (step.listCleared) calls.push_back("clear");
    if (step.appended) calls.push_back("line " + (step.appended->undone ? std::string("undone") : moveText(step.appended->jump)));
    if (step.end) calls.push_back(*step.end == GameOutcome::Won ? "won" : "stuck");
    if (step.log) calls.push_back("to log " + step.log->key + "=" + step.log->value);
    if (step.clock) clockShown(*step.clock);
    if (step.timers) timersChanged(step.timers->countdownRunning, step.timers->clockRunning);
  }

  void clockShown(const std::string& text) override { calls.push_back("clock " + text); }
  void countdownChanged(CountdownShows shows) override { calls.push_back("countdown " + name(shows)); }
  void timersChanged(bool countdownRunning, bool clockRunning) override {
    calls.push_back(std::string("timers") + (countdownRunning ? " countdown" : "") + (clockRunning ? " clock" : ""));
  }
  void writeMoves(const std::string& key, const std::string& value) override {
    calls.push_back("log " + key + "=" + value);
  }

  // The calls whose line starts with `prefix`, in order.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

}  // namespace trelk::test
