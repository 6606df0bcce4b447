// SPDX-License-Identifier: GPL-3.0-or-later
// The name window: "Your name..." and a box that takes at most eight typed characters.
#pragma once

#include "ui/widgets/picturewindow.h"

class QLineEdit;

namespace trelk {

class App;
class NameLimit;

class Nameme : public PictureWindow {
  Q_OBJECT
 public:
  static constexpr int kTypedLength = 8;

  explicit Nameme(App& app);
  // Centres the window and proposes the player's name (Settings::playername), selected.
  void load();
  // Shows `name` whole up to kMaxNameChars characters; typing cannot lengthen it.
  void showName(const QString& name);

 private:
  App& app_;
  QLineEdit* text1_;
  NameLimit* limit_;
};

}  // namespace trelk
