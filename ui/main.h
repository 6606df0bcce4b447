// SPDX-License-Identifier: GPL-3.0-or-later
// The board window, where the game is played. (The program itself starts in trelk.cpp.)
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "game/listener.h"
#include "layout/windows.h"
#include "ui/widgets/holebox.h"
#include "ui/widgets/picturewindow.h"
#include "ui/platform/wavemixer.h"

class QListWidget;

namespace trelk {

class App;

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

  // Draws what a click, an undo, a hint or a new game did, in the order a player meets it: the
  // changed holes in one repaint, then the cue (when `sounds` is on), then the move list, then
  // the clock and its timers. A click's step first refreshes the pointers over the board as it
  // stood before the click. `hintMarks` (a bit per hole) are markers shown whatever
  // `indicators` says. A step's end, and its move log, are the caller's to hand on, after this
  // returns.
  void showStep(const Step& step, bool click = false, unsigned hintMarks = 0);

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
  // What the game reports of its clock and countdown.
  void clockShown(const std::string& text) override;
  void countdownChanged(CountdownShows shows) override;
  void timersChanged(bool countdownRunning, bool clockRunning) override;

  // The look hole shows: a marker only where `indicators` is on, or a hint put it.
  HoleLook shownLook(int hole) const;
  // Shows `look` on hole's box; returns whether its picture changed.
  bool showLook(int hole, HoleLook look);
  // The pointer over each hole from the looks shown; with `markers` off none shows the arrow tip.
  void changepointer(bool markers = true);
  void playCue(Happened happened);
  void selectLine(int index);
  void forgetCurrentLine();

  void moveRing(int key);
  void clickHole(int hole);
  void hover(int hole);
  void backgroundMove(QPoint pos);
  void widen();
  const QPixmap* pictureOf(HoleLook look) const;

  App& app_;
  std::array<HoleBox*, 15> holes_{};
  std::array<HoleLook, 15> looks_{};  // the game's looks, as its steps reported them
  std::array<HoleLook, 15> shown_{};  // what the boxes show of them
  unsigned hintMarks_ = 0;            // holes a hint marked, a bit each, until their look changes
  int listSelection_ = -1;            // the move list's selected line
  QPixmap pegPicture_, bigPicture_, markerPicture_;
  QCursor handPointer_, arrowPointer_;
  QListWidget* moveList_ = nullptr;
  QLabel* countdown_ = nullptr;
  QLabel* clock_ = nullptr;
  QTimer clockTimer_, countdownTimer_;
  std::unique_ptr<WaveMixer> mixer_;
  enum class Pointer { Standard, Hand, ArrowTip };
  std::array<Pointer, 15> pointers_{};  // as set on each hole
  int widthTwips_ = layout::board::kSize.width;
  int dragx_ = 0, dragy_ = 0;
  bool dragging_ = false;
  bool systemMove_ = false;
  int keyHole_ = 0;  // the hole with the keyboard's ring
};

}  // namespace trelk
