// The name window: "Your name..." and a box of at most eight characters.
#pragma once

#include "ui/picturewindow.h"

class QLineEdit;

namespace trelk {

class App;

class Nameme : public PictureWindow {
  Q_OBJECT
 public:
  explicit Nameme(App& app);
  void load();
  void showName(const QString& name);

 private:
  App& app_;
  QLineEdit* text1_;
};

}  // namespace trelk
