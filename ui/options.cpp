#include "ui/options.h"

#include <QPainter>

#include "ui/app.h"
#include "assets/art.h"
#include "ui/clickspot.h"
#include "ui/main.h"
#include "ui/twips.h"

namespace trelk {

namespace {

struct Colour {
  const char* image;
  int left, top;
  const char* name;
  const char* text;
  int nameLeft, nameTop, nameWidth;
  QColor colour;
  const char* black;
  int blackLeft, blackTop;
  const char* peg;  // its picture
};

const Colour kColours[] = {
    {"Image1", 960, 750, "red", "Red", 1050, 1230, 330, QColor(255, 0, 0), "Label17", 1035, 1260, art::kPegRed},
    {"Image2", 1860, 750, "orange", "Orange", 1815, 1230, 630, QColor(255, 128, 0), "Label18", 1785, 1245, art::kPegOrange},
    {"Image3", 2790, 750, "purple", "Purple", 2790, 1215, 555, QColor(192, 0, 192), "Label19", 2760, 1215, art::kPegPurple},
    {"Image4", 3660, 735, "blue", "Blue", 3750, 1200, 375, QColor(0, 0, 255), "Label20", 3720, 1230, art::kPegBlue},
    {"Image5", 4560, 735, "green", "Green", 4575, 1200, 510, QColor(0, 192, 0), "Label21", 4545, 1230, art::kPegGreen},
};

struct Switch {
  LabelRow caption;
  const char* captionShadow;
  int captionShadowLeft, captionShadowTop;
  const char* onOff;
  int left, top;
  const char* onOffShadow;
  int shadowLeft, shadowTop;
};

const Switch kSwitches[] = {
    {{"Label4", "Sounds are", 2220, 1680, 1080, 240, 9.75, true, kWhite}, "Label3", 2190, 1710,
     "Label6", 3405, 1635, "Label5", 3360, 1680},
    {{"Label11", "Legal Move Inicators are", 1440, 2040, 2355, 240, 9.75, true, kWhite}, "Label12", 1410, 2070,
     "Label13", 3900, 1995, "Label14", 3855, 2040},
    {{"Label24", "Peg Identifiers are", 1695, 2460, 1755, 240, 9.75, true, kWhite}, "Label25", 1665, 2490,
     "Label26", 3510, 2400, "Label27", 3465, 2445},
};

// A picture that takes clicks: the five colour choices.
class PictureSpot : public ClickSpot {
 public:
  PictureSpot(QWidget* parent, const char* name, const QRect& place, const QString& picture)
      : ClickSpot(parent, name, place), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

}  // namespace

Options::Options(App& app) : PictureWindow("options", {6000, 5700}), app_(app) {
  setPicture(art::kOptions);
  addShadowed(this, {"Label2", "Change peg color...", 1245, 405, 1875, 240, 9.75, true, kWhite}, "Label1", 1215, 435);

  for (int n = 1; n <= 5; ++n) {
    const Colour& c = kColours[n - 1];
    auto* image = new PictureSpot(this, c.image, twipRect(c.left, c.top, 480, 480), c.peg);
    connect(image, &ClickSpot::clicked, this, [this, n] { chooseColour(n); });
    addLabel(this, {c.black, c.text, c.blackLeft, c.blackTop, c.nameWidth, 225, 9, true, kBlack});
    colourNames_[static_cast<std::size_t>(n - 1)] =
        addLabel(this, {c.name, c.text, c.nameLeft, c.nameTop, c.nameWidth, 225, 9, true, c.colour});
  }

  for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
    const Switch& s = kSwitches[i];
    addShadowed(this, s.caption, s.captionShadow, s.captionShadowLeft, s.captionShadowTop);
    ActionLabel* onOff = addShadowedClick(this, {s.onOff, "On", s.left, s.top, 405, 330, 14.25, true, kWhite},
                                          s.onOffShadow, s.shadowLeft, s.shadowTop);
    switches_[i] = onOff;
    connect(onOff, &ActionLabel::clicked, this, [this, i] {
      bool* flags[] = {&app_.settings().sounds, &app_.settings().indicators, &app_.settings().identifiers};
      *flags[i] = !*flags[i];
      showSwitches();
    });
  }

  addFlowActions(*this, app,
                 {{{{"Label22", "Change player name", 1995, 3375, 1995, 240, 9.75, true, kWhite}, "Label23", 1980, 3420},
                   &App::changeName},
                  {{{"Label9", "Choose new start position", 1740, 3045, 2445, 240, 9.75, true, kWhite}, "Label10", 1725,
                    3090},
                   &App::chooseNewStart},
                  {{{"Label15", "About Trelk", 945, 5295, 1080, 240, 9.75, true, kWhite}, "Label16", 915, 5325},
                   &App::openAbout},
                  {{{"Label8", "Close", 4545, 5310, 525, 240, 9.75, true, kWhite}, "Label7", 4515, 5340},
                   &App::optionsClosed}});
}

void Options::load() {
  shape();
  centre();
  const int colour = app_.settings().pegcolor;
  for (int n = 1; n <= 5; ++n) colourNames_[static_cast<std::size_t>(n - 1)]->setVisible(n == colour);
  showSwitches();
}

void Options::chooseColour(int colour) {
  app_.settings().pegcolor = static_cast<std::int16_t>(colour);
  for (int n = 1; n <= 5; ++n) colourNames_[static_cast<std::size_t>(n - 1)]->setVisible(n == colour);
  if (Main* board = app_.board()) board->setPegColour(colour);
}

void Options::showSwitches() {
  const bool flags[] = {app_.settings().sounds, app_.settings().indicators, app_.settings().identifiers};
  for (std::size_t i = 0; i < switches_.size(); ++i) setCaption(switches_[i], flags[i] ? "On" : "Off");
}

}  // namespace trelk
