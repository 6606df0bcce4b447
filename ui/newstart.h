// SPDX-License-Identifier: GPL-3.0-or-later
// The question before a new start position, over the options window: the game is lost on Yes.
#pragma once

#include "ui/yesnobox.h"

namespace trelk {

class Newstart : public YesNoBox {
  Q_OBJECT
 public:
  explicit Newstart(App& app);
};

}  // namespace trelk
