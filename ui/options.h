// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: peg colour, three On/Off switches, name, start position, about.
#pragma once

#include <array>

#include "ui/widgets/picturewindow.h"

namespace trelk {

class App;
class ClickSpot;

class Options : public PictureWindow {
  Q_OBJECT
 public:
  explicit Options(App& app);
  void load();

 private:
  void chooseColour(int colour);
  void showColour(int colour);
  void showSwitches();

  App& app_;
  std::array<ClickSpot*, 5> colours_{};    // the five cups, Image1 to Image5
  std::array<QLabel*, 5> colourNames_{};  // the coloured copies, shown for the chosen colour
  std::array<ClickSpot*, 5> colourSpots_{};  // the pegs that choose them
  std::array<ActionLabel*, 3> switches_{};     // the white "On"/"Off" labels: sounds, indicators, identifiers
};

}  // namespace trelk
