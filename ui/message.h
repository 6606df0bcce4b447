// SPDX-License-Identifier: GPL-3.0-or-later
// The quit confirmation: "Quit?" with Yes and No on a small wooden plate.
#pragma once

#include "ui/yesnobox.h"

namespace trelk {

class Message : public YesNoBox {
  Q_OBJECT
 public:
  explicit Message(App& app);
};

}  // namespace trelk
