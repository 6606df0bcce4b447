#include "ui/clickspot.h"

namespace trelk {

ClickSpot::ClickSpot(QWidget* parent, const QString& name, const QRect& place) : QWidget(parent) {
  setObjectName(name);
  setGeometry(place);
  setAttribute(Qt::WA_NoMousePropagation);
}

void ClickSpot::mousePressEvent(QMouseEvent* event) {
  click_.press(event);
  event->accept();
}

void ClickSpot::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (click_.release(event, rect())) emit clicked();
}

}  // namespace trelk
