// A clickable place with nothing drawn: the spots over the start boards, the about window's
// panel, the board's minimise and clock spots.
#pragma once

#include <QWidget>

namespace trelk {

class ClickSpot : public QWidget {
  Q_OBJECT
 public:
  ClickSpot(QWidget* parent, const QString& name, const QRect& place);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace trelk
