// The start-position window: fifteen small boards, one per start hole.
#pragma once

#include "ui/picturewindow.h"

namespace trelk {

class App;

class Menu : public PictureWindow {
  Q_OBJECT
 public:
  explicit Menu(App& app);
  void load();

 private:
  App& app_;
};

}  // namespace trelk
