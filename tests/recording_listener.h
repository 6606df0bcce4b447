// SPDX-License-Identifier: GPL-3.0-or-later
// A listener that writes down every call, in order, as a short line.
#pragma once

#include <string>
#include <vector>

#include "game/listener.h"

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

inline const char* name(Cue cue) {
  switch (cue) {
    case Cue::Jump: return "Jump";
    case Cue::Select: return "Select";
    case Cue::Blocked: return "Blocked";
    case Cue::Undo: return "Undo";
  }
  return "?";
}

// The board, the ends and the move log write to one record, so it holds their calls in order.
class RecordingListener : public BoardListener, public EndListener, public MoveLog {
 public:
  std::vector<std::string> calls;

  void lookChanged(int hole, HoleLook look) override {
    calls.push_back("look " + std::to_string(hole) + " " + name(look));
  }
  void cue(Cue cue) override { calls.push_back(std::string("cue ") + name(cue)); }
  void changepointer() override { calls.push_back("pointers"); }
  void moveListAppended(const std::string& line) override { calls.push_back("line " + line); }
  void moveListSelected(int index) override { calls.push_back("select " + std::to_string(index)); }
  void moveListCleared() override { calls.push_back("clear"); }
  void clockShown(const std::string& text) override { calls.push_back("clock " + text); }
  void countdownChanged(const CountdownLabel& label) override {
    const char* align = label.align == Align::Left ? "left" : label.align == Align::Centre ? "centre" : "right";
    calls.push_back("countdown " + label.text + " " + align + (label.visible ? "" : " hidden"));
  }
  void timersChanged(bool countdownRunning, bool clockRunning) override {
    calls.push_back(std::string("timers") + (countdownRunning ? " countdown" : "") + (clockRunning ? " clock" : ""));
  }
  void stuckOfferShown() override { calls.push_back("stuck offer"); }
  void boardDisabled() override { calls.push_back("board disabled"); }
  void won() override { calls.push_back("won"); }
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
