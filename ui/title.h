// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window: the title art for five seconds.
#pragma once

#include <QTimer>

#include "ui/widgets/picturewindow.h"

namespace trelk {

class App;

class Title : public PictureWindow {
  Q_OBJECT
 public:
  explicit Title(App& app);
  // Centres and shapes the window and starts its five seconds.
  void load();

 private:
  App& app_;
  QTimer timer1_;
};

}  // namespace trelk
