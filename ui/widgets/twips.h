// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's twips as the pixels of Qt's widgets.
#pragma once

#include <QRect>
#include <QSize>

#include "layout/geometry.h"

namespace trelk {

constexpr QRect twipRect(const layout::Rect& r) {
  return QRect(layout::px(r.left), layout::px(r.top), layout::px(r.width), layout::px(r.height));
}
constexpr QSize twipSize(const layout::Size& s) { return QSize(layout::px(s.width), layout::px(s.height)); }

}  // namespace trelk
