// SPDX-License-Identifier: GPL-3.0-or-later
// The best-times window: five ranks on a golden plate.
#pragma once

#include <QLocale>
#include <QStringList>
#include <array>

#include "besttimes/besttimes.h"
#include "ui/widgets/picturewindow.h"

namespace trelk {

class App;

// A best time's date as the player reads it: `stored`, the short date `storedIn` wrote when the
// time was filed, in the short date of `shownIn`, the player's language. A date that does not
// read so (a file from elsewhere, edited by hand) is shown as stored; the file keeps it as is.
QString shownDate(const QString& stored, const QLocale& storedIn, const QLocale& shownIn);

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
