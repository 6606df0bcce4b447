// What every window of the game is: a borderless picture with labels on it, centred on the
// screen, optionally cut to the outline of its picture.
#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

#include "layout/geometry.h"
#include "ui/labels.h"

namespace trelk {

// A lit action label of a window's table, and the name and place of its black shadow copy.
struct ActionRow {
  LabelRow white;
  const char* shadow;
  layout::Point shadowAt;
};

class PictureWindow : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Tool, Taskbar };

  // A window named `name` (its objectName), of `size` in twips; its picture comes with setPicture.
  PictureWindow(const char* name, layout::Size size, Kind kind = Kind::Tool, QWidget* parent = nullptr);

  // The background picture, a resource such as ":/art/board.png"; its @2x copy is used on HiDPI
  // screens.
  void setPicture(const QString& picturePath);
  const QString& picturePath() const { return picturePath_; }

  // Cut the window to the non-green pixels of its picture; it takes no clicks elsewhere.
  void shape();
  bool isShaped() const { return shaped_; }

  // Left and top become half the screen's free width and height.
  void centre();

  // Adds a lit action label with its shadow; moving over the background turns it white again.
  ActionLabel* addAction(const ActionRow& row);

 signals:
  // The pointer moved over the background, where no control lies (window pixels).
  void backgroundMoved(QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void applyMask();

  QString picturePath_;
  QPixmap picture_;
  bool shaped_ = false;
  QList<ActionLabel*> lit_;
};

}  // namespace trelk
