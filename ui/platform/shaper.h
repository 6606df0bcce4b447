// SPDX-License-Identifier: GPL-3.0-or-later
// Our window shaper: a window consists of the pixels of its background picture that are not
// layout::kOutsideGreen.
#pragma once

#include <QImage>
#include <QRegion>
#include <QString>

class QWidget;

namespace trelk {

// The region of a picture's pixels that are not pure green, one rectangle per run of a row.
QRegion outlineOf(const QImage& picture);

// The outline of a resource picture at 1x, worked out once per picture.
QRegion outlineOf(const QString& picturePath);

// The resource picture as a window shows it (Qt takes the @2x copy on HiDPI screens) with pure
// green made transparent, so the shape shows even where the platform cannot cut windows. The
// picture is decoded once: when it is the 1x copy, its outline is kept on the way.
QImage cutOut(const QString& picturePath);

}  // namespace trelk
