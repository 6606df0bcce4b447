#include "ui/menu.h"

#include <array>

#include "ui/app.h"
#include "assets/art.h"
#include "ui/clickspot.h"
#include "ui/twips.h"

namespace trelk {

namespace {

// Upper-left corners of the spots over the small boards, by start hole.
constexpr std::array<QPoint, 15> kSpots{{{30, 90}, {1245, 90}, {2490, 120}, {3765, 105}, {5100, 120},
                                         {615, 1215}, {1830, 1215}, {3075, 1230}, {4365, 1215},
                                         {1245, 2265}, {2460, 2295}, {3735, 2295},
                                         {1800, 3375}, {3120, 3390},
                                         {2460, 4440}}};

}  // namespace

Menu::Menu(App& app) : PictureWindow("menu", {6300, 5580}), app_(app) {
  setPicture(art::kMenu);
  for (int i = 0; i < 15; ++i) {
    auto* spot = new ClickSpot(this, QStringLiteral("Label1(%1)").arg(i), twipRect(kSpots[i].x(), kSpots[i].y(), 1170, 1050));
    connect(spot, &ClickSpot::clicked, this, [this, i] { app_.startChosen(i); });
  }
}

void Menu::load() {
  shape();
  centre();
}

}  // namespace trelk
