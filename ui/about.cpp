#include "ui/about.h"

#include <QMouseEvent>

#include "ui/app.h"
#include "assets/art.h"
#include "ui/clickspot.h"
#include "ui/twips.h"

namespace trelk {

About::About(App& app) : PictureWindow("about", {5400, 4545}), app_(app) {
  setPicture(art::kAbout);
  auto* panel = new ClickSpot(this, QStringLiteral("Label1"), twipRect(675, 555, 4065, 2145));
  connect(panel, &ClickSpot::clicked, &app, &App::aboutClosed);
}

void About::load() {
  shape();
  centre();
}

// A click anywhere else on the window leads back as well.
void About::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) app_.aboutClosed();
}

}  // namespace trelk
