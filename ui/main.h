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
  // The ring of keyboard play; a mouse player never sees it.
  void setRing(bool ring);
  bool hasRing() const { return ring_; }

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

class Main : public PictureWindow {
  Q_OBJECT
 public:
  explicit Main(App& app);
  ~Main() override;
  void load();

  // What the game reports.
  void showLook(int hole, HoleLook look);
  void playCue(Cue cue);
  void changepointer();
  void appendMove(const QString& line);
  void selectMove(int index);
  void clearMoves();
  void showClock(const QString& text);
  void showCountdown(const CountdownLabel& label);
  void runTimers(bool countdownRunning, bool clockRunning);

  // The undo label's and the U key's handler.
  void undo();
  // The H key's handler: a hint while the board is enabled, the message when there is no win.
  void hint();

  // The options window's colour choice, 1 to 5: pegs and the selected peg take it at once.
  void setPegColour(int colour);

  HoleBox* hole(int index) const { return peg_[static_cast<std::size_t>(index)]; }
  int keyboardHole() const { return keyHole_; }
  const QPixmap& pegPicture() const { return pegimage_; }
  const QPixmap& bigPicture() const { return clicked_; }
  const QPixmap& markerPicture() const { return selectme_; }
  const QCursor& handPointer() const { return hand_; }
  const QCursor& arrowPointer() const { return arrowTip_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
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
  std::array<HoleBox*, 15> peg_{};
  std::vector<HoleBox*> changed_;  // since the click began
  QPixmap pegimage_, clicked_, selectme_;
  QCursor hand_, arrowTip_;
  QListWidget* list1_ = nullptr;
  QLabel* label14_ = nullptr;
  QLabel* timelbl_ = nullptr;
  QTimer timer1_, timer2_;
  std::unique_ptr<WaveMixer> mixer_;
  std::vector<int> pendingCues_;
  std::vector<std::function<void()>> listChanges_;
  bool playing_ = false;
  enum class Pointer { Standard, Hand, ArrowTip };
  std::array<Pointer, 15> pointers_{};  // as set on each hole
  int widthTwips_ = 7200;
  int dragx_ = 0, dragy_ = 0;
  bool dragging_ = false;
  bool systemMove_ = false;
  int keyHole_ = -1;  // the hole with the keyboard's ring, -1 before the first arrow key
};

}  // namespace trelk
