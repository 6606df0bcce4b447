// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the help file's rich text on a wooden panel.
#pragma once

#include "ui/picturewindow.h"

class QTextBrowser;

namespace trelk {

class App;

class Help : public PictureWindow {
  Q_OBJECT
 public:
  explicit Help(App& app);
  void load();
  QTextBrowser* textBox() const { return richTextBox1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  App& app_;
  QTextBrowser* richTextBox1_;
};

}  // namespace trelk
