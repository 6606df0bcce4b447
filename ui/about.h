// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: the title art with an information panel; a click leads back.
#pragma once

#include "ui/widgets/picturewindow.h"

namespace trelk {

class App;

class About : public PictureWindow {
  Q_OBJECT
 public:
  explicit About(App& app);
  void load();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  App& app_;
};

}  // namespace trelk
