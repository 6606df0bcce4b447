// SPDX-License-Identifier: GPL-3.0-or-later
// The quit confirmation: "Quit?" with Yes and No on a small wooden plate.
#pragma once

#include "ui/picturewindow.h"

namespace trelk {

class App;

class Message : public PictureWindow {
  Q_OBJECT
 public:
  explicit Message(App& app);
  void load();
};

}  // namespace trelk
