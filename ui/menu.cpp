#include "ui/menu.h"

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/clickspot.h"
#include "ui/twips.h"

namespace trelk {

Menu::Menu(App& app) : PictureWindow("menu", layout::menu::kSize), app_(app) {
  setPicture(art::kMenu);
  for (int i = 0; i < 15; ++i) {
    auto* spot = new ClickSpot(this, QStringLiteral("Label1(%1)").arg(i),
                               twipRect(layout::menu::kSpots[static_cast<std::size_t>(i)]));
    connect(spot, &ClickSpot::clicked, this, [this, i] { app_.startChosen(i); });
  }
}

void Menu::load() {
  shape();
  centre();
}

}  // namespace trelk
