#include "ui/clickspot.h"

#include <QMouseEvent>

namespace trelk {

ClickSpot::ClickSpot(QWidget* parent, const QString& name, const QRect& place) : QWidget(parent) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_NoMousePropagation);
}

void ClickSpot::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickSpot::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace trelk
