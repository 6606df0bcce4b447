// SPDX-License-Identifier: GPL-3.0-or-later
// The board's holes, the controls a player clicks to play.
#pragma once

#include <QPixmap>
#include <QWidget>

#include "ui/widgets/clickable.h"

namespace trelk {

// One hole: the picture of its look at its upper-left corner, unscaled. It takes clicks and
// pointer moves over its whole area, also when it shows nothing.
class HoleBox : public Clickable<QWidget> {
  Q_OBJECT
 public:
  HoleBox(QWidget* parent, int hole);
  void setPicture(const QPixmap* picture);
  const QPixmap* picture() const { return picture_; }
  // The size of the box the ring is drawn in, a hole's picture.
  static constexpr int kRingBox = 32;
  // The ring of keyboard play; a mouse player never sees it.
  void setRing(bool ring);
  bool hasRing() const { return ring_; }

 signals:
  void clicked(int hole);
  void hovered(int hole);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void emitClicked() override { emit clicked(hole_); }

  int hole_;
  const QPixmap* picture_ = nullptr;
  bool ring_ = false;
};

}  // namespace trelk
