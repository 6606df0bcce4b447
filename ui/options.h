// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: peg colour, three On/Off switches, name, start position, about.
#pragma once

#include <array>

#include "catalogue/catalogue.h"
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

  static constexpr std::size_t kColourCount = catalogue::kPegColours.size();

  App& app_;
  std::array<ClickSpot*, kColourCount> colours_{};    // the cups, Image1 to Image5, that choose them
  std::array<QLabel*, kColourCount> colourNames_{};  // the coloured copies, shown for the chosen colour
  std::array<ActionLabel*, 3> switches_{};          // the white "On"/"Off" labels: sounds, indicators, identifiers
};

}  // namespace trelk
