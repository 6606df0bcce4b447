// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "ui/title.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"

namespace trelk {

// timer1_ is a child of the window and goes with it. Its interval is the environment's splashMs.
Title::Title(App& app) : PictureWindow(layout::Window::Title, QString::fromUtf8(catalogue::kTitle), layout::title::kSize), app_(app), timer1_(this) {
  setPicture(art::kTitle);
  timer1_.setObjectName("Timer1");
  timer1_.setInterval(app.env().splashMs);
  connect(&timer1_, &QTimer::timeout, this, [this] { app_.splashDone(); });
  connect(this, &PictureWindow::closeRequested, &app, &App::endProgram);
}

void Title::load() {
  centre();
  shape();
  // The timer starts only after the window is centred and shaped, so the splash time counts from
  // when it is placed.
  timer1_.start();
}

}  // namespace trelk
