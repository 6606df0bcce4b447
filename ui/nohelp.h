// SPDX-License-Identifier: GPL-3.0-or-later
// The missing help file: where it belongs and whom to ask, and OK; the help window opens after it.
#pragma once

#include "ui/yesnobox.h"

namespace trelk {

class Nohelp : public YesNoBox {
  Q_OBJECT
 public:
  explicit Nohelp(App& app);

 private:
  // The heading and the words for the help file the help window tried: missing or too large.
  static QString heading(const App& app);
  static QString words(const App& app);
};

}  // namespace trelk
