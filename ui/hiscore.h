// SPDX-License-Identifier: GPL-3.0-or-later
// The best-times window: five ranks on a golden plate.
#pragma once

#include <QStringList>
#include <array>

#include "besttimes/besttimes.h"
#include "ui/widgets/picturewindow.h"

namespace trelk {

class App;

class Hiscore : public PictureWindow {
  Q_OBJECT
 public:
  explicit Hiscore(App& app);
  void load();
  // Shows the ranks the settings file holds, read afresh.
  void showFile();
  // One text per rank; missing ones are empty.
  void showTimes(const QStringList& texts);
  // Rank 1 to kRanks in bold type; any other number does nothing.
  void setBold(int rank);

 private:
  App& app_;
  std::array<QLabel*, kRanks> ranks_{};
};

}  // namespace trelk
