// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include <QMouseEvent>

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/widgets/accessible.h"
#include "ui/app.h"
#include "ui/widgets/clickspot.h"
#include "ui/widgets/ring.h"
#include "ui/widgets/twips.h"

namespace trelk {

// `app` is kept by reference, so the App must outlive this window.
About::About(App& app) : PictureWindow(layout::Window::About, tr("About Trelk"), layout::about::kSize), app_(app) {
  setPicture(art::kAbout);
  // The panel's lines; the name is the same in every language.
  namespace about = layout::about;
  // The name is a plain string and is not passed through tr, so it stays the same in every
  // language.
  addCaption(QStringLiteral("TAMBLO!\u2019s Trelk"), kPanelName, about::kName);
  addCaption(tr("Version %1").arg(QStringLiteral(TRELK_VERSION)), kPanelVersion, about::kVersion);
  addCaption(tr("Jump peg over peg until one is left,\nand beat the clock while you\u2019re at it."), kPanelTagline,
             about::kTagline);
  addCaption(QStringLiteral("\u00a9 " TRELK_COPYRIGHT "  \u2022  ") + tr("click to go back"), kPanelCopyright,
             about::kCopyright);
  // twipRect turns the layout's twips into the pixel rectangle the clickable panel covers.
  auto* panel = new ClickSpot(this, QStringLiteral("Label1"), twipRect(layout::about::kPanel));
  panel->setAccessibleName(tr("Back to options"));
  // Every way back (a panel click, Escape, a close request, or a left click elsewhere on the
  // window) ends in App::aboutClosed.
  connect(panel, &ClickSpot::clicked, &app, &App::aboutClosed);
  // What the panel's picture says, for screen readers.
  const QRect lines = twipRect(layout::about::kPanel);
  // Both texts share the panel's rectangle, so a screen reader finds them where the picture shows
  // them.
  addReadableText(this, "Version", tr("Version %1").arg(QStringLiteral(TRELK_VERSION)), lines);
  addReadableText(this, "Copyright", QStringLiteral("\u00a9 " TRELK_COPYRIGHT), lines);
  // The panel is the window's keyboard stop and has focus first, so Enter or Space can go back at
  // once.
  takeFocusByTab(panel);
  setFirstFocus(panel);
  addKeys({{Qt::Key_Escape, [&app] { app.aboutClosed(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::aboutClosed);
}

void About::load() {
  shape();
  centre();
}

// A click anywhere else on the window leads back as well.
void About::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release inside the window counts; a press dragged outside before release
  // does nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) app_.aboutClosed();
}

}  // namespace trelk
