// The quit confirmation "Quit?" and the stuck offer, two small wooden plates.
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
