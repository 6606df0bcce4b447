// SPDX-License-Identifier: GPL-3.0-or-later
// The start-position window: fifteen small boards, one per start hole. The arrow keys move a
// ring over them, and Enter or Space chooses the ringed one. The ring is on the last start hole
// (the first one before any game) as soon as the window is loaded.
#pragma once

#include <array>

#include "ui/widgets/picturewindow.h"

namespace trelk {

class App;
class ClickSpot;

class Menu : public PictureWindow {
  Q_OBJECT
 public:
  explicit Menu(App& app);
  void load();

  ClickSpot* spot(int index) const { return spots_[static_cast<std::size_t>(index)]; }
  // The start hole with the ring.
  int ringed() const { return ring_; }

 private:
  void moveRing(int key);

  App& app_;
  std::array<ClickSpot*, 15> spots_{};
  int ring_ = 0;
};

}  // namespace trelk
