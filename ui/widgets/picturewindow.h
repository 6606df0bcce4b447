// SPDX-License-Identifier: GPL-3.0-or-later
// What every window of the game is: a borderless picture with labels on it, centred on the
// screen, optionally cut to the outline of its picture.
#pragma once

#include <QKeyCombination>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "layout/geometry.h"
#include "layout/windownames.h"
#include "ui/widgets/caption.h"
#include "ui/widgets/labels.h"

namespace trelk {

// A lit action label of a window's table, and the name and place of its black shadow copy.
struct ActionRow {
  LabelRow white;
  const char* shadow;
  layout::Point shadowAt;
};

// A key of a window and what it does, as a click on one of its labels would.
struct WindowKey {
  QKeyCombination key;
  std::function<void()> run;
};

// Closing one from the desktop (Alt+F4, a window list) only asks: closeRequested() leads to
// the answer the flow gives, which hides or unloads the window itself. The window takes the
// keyboard when it is shown, and draws the focus frame (see ui/widgets/ring.h) around the control that
// has it; disabled under a box and enabled again, it gives the keyboard back to that control.
class PictureWindow : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Tool, Taskbar };

  // The window `window`, its objectName the table's name of it, of `size` in twips, called
  // `title` by the desktop and by screen readers; its picture comes with setPicture.
  PictureWindow(layout::Window window, const QString& title, layout::Size size, Kind kind = Kind::Tool,
                QWidget* parent = nullptr);

  // The background picture, a resource such as ":/art/board.png"; its @2x copy is used on HiDPI
  // screens.
  void setPicture(const QString& picturePath);
  const QString& picturePath() const { return picturePath_; }
  // Letters `text` onto the picture in `box` (twips), as drawCaption does; the words stay until
  // the picture is set again.
  void addCaption(const QString& text, const CaptionStyle& style, const layout::Rect& box);

  // Cut the window to the non-green pixels of its picture; it takes no clicks elsewhere.
  void shape();
  bool isShaped() const { return shaped_; }

  // Left and top become half the screen's free width and height.
  void centre();

  // Adds a lit action label with its shadow; moving over the background turns it white again.
  ActionLabel* addAction(const ActionRow& row);

  // Keys the window answers, wherever its keyboard focus is. The keypad's Enter counts as Enter.
  // A focused control's own keys (Space and Enter on a label) come first.
  void addKeys(std::initializer_list<WindowKey> keys);

  // The control that has the keyboard when the window is first shown; the window itself then
  // takes no turn in the Tab order, so the focus is always on a control a player sees.
  void setFirstFocus(QWidget* control);
  // The arrow keys move the focus to the next (right, down) or previous (left, up) control.
  void addFocusArrows();

 signals:
  // The pointer moved over the background, where no control lies (window pixels).
  void backgroundMoved(QPoint pos);
  // The desktop asked to close the window.
  void closeRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyMask();

  QString picturePath_;
  QPixmap picture_;
  bool shaped_ = false;
  QList<ActionLabel*> lit_;
  QWidget* firstFocus_ = nullptr;
  QPointer<QWidget> lastFocus_;  // the control that last had the keyboard
  std::vector<WindowKey> keys_;
};

}  // namespace trelk
