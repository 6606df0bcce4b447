// SPDX-License-Identifier: GPL-3.0-or-later
// The board window, where the game is played. (The program itself starts in trelk.cpp.)
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/listener.h"
#include "layout/windows.h"
#include "ui/clickspot.h"
#include "ui/picturewindow.h"
#include "ui/wavemixer.h"

class QListWidget;

namespace trelk {

class App;

// One hole: the picture of its look at its upper-left corner, unscaled. It takes clicks and
// pointer moves over its whole area, also when it shows nothing.
class HoleBox : public QWidget {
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
  // Does what a click does: a screen reader's press action.
  void press() { emit clicked(hole_); }

 signals:
  void clicked(int hole);
  void hovered(int hole);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int hole_;
  const QPixmap* picture_ = nullptr;
  ClickTracker click_;
  bool ring_ = false;
};

// The board window shows the game from its load to its unload (App::unloadBoard). Keys: the
// arrows move the ring, Space or Enter clicks the ringed hole, U or Ctrl+Z undoes, R restarts,
// H hints, Esc or Ctrl+Q asks to quit, F1 opens help.
class Main : public PictureWindow, private BoardListener {
  Q_OBJECT
 public:
  explicit Main(App& app);
  ~Main() override;
  void load();

  // The undo label's and the U key's handler.
  void undo();
  // The H key's handler: a hint while the board is enabled, the message when there is no win.
  void hint();

  // The options window's colour choice, 1 to 5: pegs and the selected peg take it at once.
  void setPegColour(int colour);

  HoleBox* hole(int index) const { return holes_[static_cast<std::size_t>(index)]; }
  int keyboardHole() const { return keyHole_; }
  const QPixmap& pegPicture() const { return pegPicture_; }
  const QPixmap& bigPicture() const { return bigPicture_; }
  const QPixmap& markerPicture() const { return markerPicture_; }
  const QCursor& handPointer() const { return handPointer_; }
  const QCursor& arrowPointer() const { return arrowPointer_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // What the game reports.
  void lookChanged(int hole, HoleLook look) override;
  void cue(Cue cue) override;
  void changepointer() override;
  void moveListAppended(const std::string& line) override;
  void moveListSelected(int index) override;
  void moveListCleared() override;
  void forgetCurrentLine();
  void clockShown(const std::string& text) override;
  void countdownChanged(const CountdownLabel& label) override;
  void timersChanged(bool countdownRunning, bool clockRunning) override;

  void moveRing(int key);
  void clickHole(int hole);
  // Plays a click or an undo: the changed holes are repainted before anything else is done.
  void playMove(const std::function<void()>& move);
  // The move list changes after the holes' repaint during a move, at once otherwise.
  void changeList(std::function<void()> change);
  void hover(int hole);
  void backgroundMove(QPoint pos);
  void widen();
  const QPixmap* pictureOf(HoleLook look) const;

  App& app_;
  std::array<HoleBox*, 15> holes_{};
  std::vector<HoleBox*> changed_;  // since the click began
  QPixmap pegPicture_, bigPicture_, markerPicture_;
  QCursor handPointer_, arrowPointer_;
  QListWidget* moveList_ = nullptr;
  QLabel* countdown_ = nullptr;
  QLabel* clock_ = nullptr;
  QTimer clockTimer_, countdownTimer_;
  std::unique_ptr<WaveMixer> mixer_;
  std::vector<catalogue::Cue> pendingCues_;
  std::vector<std::function<void()>> listChanges_;
  bool playing_ = false;
  enum class Pointer { Standard, Hand, ArrowTip };
  std::array<Pointer, 15> pointers_{};  // as set on each hole
  int widthTwips_ = layout::board::kSize.width;
  int dragx_ = 0, dragy_ = 0;
  bool dragging_ = false;
  bool systemMove_ = false;
  int keyHole_ = 0;  // the hole with the keyboard's ring
};

}  // namespace trelk
