// SPDX-License-Identifier: GPL-3.0-or-later
// The no-win message of a hint: "No win from here. Undo or restart." and OK.
#pragma once

#include "ui/yesnobox.h"

namespace trelk {

class Nowin : public YesNoBox {
  Q_OBJECT
 public:
  explicit Nowin(App& app);
};

}  // namespace trelk
