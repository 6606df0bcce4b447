// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/widgets/clickspot.h"
#include "ui/widgets/ring.h"
#include "ui/widgets/twips.h"

namespace trelk {

// Builds one ClickSpot per start hole, 0 to 14, and wires them and the keys to App::startChosen;
// closing the window ends the program. The window needs load() before it is shown, since only load
// places the first ring.
Menu::Menu(App& app) : PictureWindow(layout::Window::Menu, tr("Choose your starting position"), layout::menu::kSize), app_(app) {
  setPicture(art::kMenu);
  addCaption(tr("Choose your\nstarting position"), kPlaqueCaption, layout::menu::kCaption);
  // Spot i starts the game with hole i empty, counting from 0, while its heard name counts from 1,
  // so spot 0 is "hole 1".
  for (int i = 0; i < 15; ++i) {
    auto* spot = new ClickSpot(this, QStringLiteral("Label1(%1)").arg(i),
                               twipRect(layout::menu::kSpots[static_cast<std::size_t>(i)]));
    spot->setAccessibleName(tr("Start with hole %1 empty").arg(i + 1));
    spot->setRingable(true);
    spots_[static_cast<std::size_t>(i)] = spot;
    connect(spot, &ClickSpot::clicked, this, [this, i] { app_.startChosen(i); });
  }
  // Enter and Space read ring_ when pressed, so they follow each moveRing.
  auto choose = [this] { app_.startChosen(ring_); };
  addKeys({{Qt::Key_Return, choose}, {Qt::Key_Space, choose}});
  for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
    addKeys({{key, [this, key] { moveRing(key); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::endProgram);
}

void Menu::load() {
  shape();
  centre();
  // The ring is there from the start, on the last start hole, so Enter alone plays it again.
  const int last = app_.game().starthole();
  // A stored start hole outside 0 to 14, such as -1 before any game, falls back to 0, which keeps
  // the spots_ index in range.
  ring_ = last >= 0 && last < 15 ? last : 0;
  spots_[static_cast<std::size_t>(ring_)]->setRing(true);
}

void Menu::moveRing(int key) {
  // The old ring goes off first, so exactly one spot shows it after the move.
  spots_[static_cast<std::size_t>(ring_)]->setRing(false);
  ring_ = ringStep(ring_, key);
  spots_[static_cast<std::size_t>(ring_)]->setRing(true);
}

}  // namespace trelk
