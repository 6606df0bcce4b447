// SPDX-License-Identifier: GPL-3.0-or-later
// A clickable place with nothing drawn: the spots over the start boards, the about window's
// panel, the board's minimise and clock spots.
#pragma once

#include <QWidget>

#include "ui/widgets/clickable.h"

namespace trelk {

// Screen readers hear it as a button named by its accessibleName.
class ClickSpot : public Clickable<QWidget> {
  Q_OBJECT
 public:
  ClickSpot(QWidget* parent, const QString& name, const QRect& place);

  // The ring of keyboard play, drawn inside the part of the spot its window shows. A spot
  // that can have it is heard as focusable.
  void setRingable(bool ringable) { ringable_ = ringable; }
  bool ringable() const { return ringable_; }
  void setRing(bool ring);
  bool hasRing() const { return ring_; }

  // Heard as one of a group of choices (a radio button), checked while `chosen`; a reader is
  // told when that changes. A spot is no choice until this is first called.
  void setChosen(bool chosen);
  bool isChoice() const { return choice_; }
  bool isChosen() const { return chosen_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void emitClicked() override { emit clicked(); }

  bool ringable_ = false;
  bool ring_ = false;
  bool choice_ = false;
  bool chosen_ = false;
};

}  // namespace trelk
