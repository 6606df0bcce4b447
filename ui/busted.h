// SPDX-License-Identifier: GPL-3.0-or-later
// The stuck offer: "You can't really do much more from here...restart?"
#pragma once

#include "ui/yesnobox.h"

namespace trelk {

class Busted : public YesNoBox {
  Q_OBJECT
 public:
  explicit Busted(App& app);
};

}  // namespace trelk
