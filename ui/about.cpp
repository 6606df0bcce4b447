#include "ui/about.h"

#include <QMouseEvent>

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/clickspot.h"
#include "ui/twips.h"

namespace trelk {

About::About(App& app) : PictureWindow("about", layout::about::kSize), app_(app) {
  setPicture(art::kAbout);
  auto* panel = new ClickSpot(this, QStringLiteral("Label1"), twipRect(layout::about::kPanel));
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
