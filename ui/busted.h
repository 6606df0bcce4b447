// SPDX-License-Identifier: GPL-3.0-or-later
// The stuck offer: "You can't really do much more from here...restart?"
#pragma once

#include "ui/picturewindow.h"

namespace trelk {

class App;

class Busted : public PictureWindow {
  Q_OBJECT
 public:
  explicit Busted(App& app);
  void load();
};

}  // namespace trelk
