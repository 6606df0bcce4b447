// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options.h"

#include <QKeyEvent>
#include <QPainter>
#include <functional>
#include <type_traits>

#include "assets/art.h"
#include "catalogue/catalogue.h"
#include "layout/windows.h"
#include "ui/widgets/accessible.h"
#include "ui/app.h"
#include "ui/widgets/clickspot.h"
#include "ui/main.h"
#include "ui/widgets/ring.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace {

namespace options = layout::options;

// By colour 1 to 5, in the order of options::kColours and catalogue::kPegColours, which gives
// the coloured word's object name and colour.
struct Colour {
  const char* image;
  const char* text;
  const char* black;
};

const Colour kColours[] = {
    {"Image1", QT_TRANSLATE_NOOP("trelk::Options", "Red"), "Label17"},
    {"Image2", QT_TRANSLATE_NOOP("trelk::Options", "Orange"), "Label18"},
    {"Image3", QT_TRANSLATE_NOOP("trelk::Options", "Purple"), "Label19"},
    {"Image4", QT_TRANSLATE_NOOP("trelk::Options", "Blue"), "Label20"},
    {"Image5", QT_TRANSLATE_NOOP("trelk::Options", "Green"), "Label21"},
};
static_assert(std::extent_v<decltype(kColours)> == catalogue::kPegColours.size() &&
                  options::kColours.size() == catalogue::kPegColours.size(),
              "a row and a place for each of the catalogue's colours");

// In the order of options::kSwitches: each shows and turns its setting.
struct Switch {
  const char* caption;
  const char* captionShadow;
  const char* text;
  const char* heard;  // what a screen reader calls the switch
  const char* onOff;
  const char* onOffShadow;
  bool Settings::*setting;
};

const Switch kSwitches[] = {
    {"Label4", "Label3", QT_TRANSLATE_NOOP("trelk::Options", "Sounds are"), QT_TRANSLATE_NOOP("trelk::Options", "Sounds"), "Label6", "Label5", &Settings::sounds},
    {"Label11", "Label12", QT_TRANSLATE_NOOP("trelk::Options", "Legal Move Indicators are"),
     QT_TRANSLATE_NOOP("trelk::Options", "Legal Move Indicators"), "Label13", "Label14", &Settings::indicators},
    {"Label24", "Label25", QT_TRANSLATE_NOOP("trelk::Options", "Peg Identifiers are"),
     QT_TRANSLATE_NOOP("trelk::Options", "Peg Identifiers"), "Label26", "Label27", &Settings::identifiers},
};

// A picture that takes clicks: the five colour choices. With the focus, an arrow key calls
// `step` with -1 (left, up) or +1 (right, down).
class PictureSpot : public ClickSpot {
 public:
  PictureSpot(QWidget* parent, const char* name, const QRect& place, const QString& picture)
      : ClickSpot(parent, name, place), picture_(picture) {}
  std::function<void(int)> step;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int by = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up      ? -1
                   : event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                                                                                   : 0;
    if (by == 0 || !step || (event->modifiers() & ~Qt::KeypadModifier)) {
      ClickSpot::keyPressEvent(event);
      return;
    }
    event->accept();
    step(by);
  }

 private:
  QPixmap picture_;
};

}  // namespace

Options::Options(App& app) : PictureWindow(layout::Window::Options, tr("Options"), options::kSize), app_(app) {
  setPicture(art::kOptions);
  addShadowed(this, {"Label2", tr("Change peg color..."), options::kColourHeading.white, true, kWhite}, "Label1",
              options::kColourHeading.shadow);

  const int colours = static_cast<int>(colours_.size());
  for (int n = 1; n <= colours; ++n) {
    const Colour& c = kColours[n - 1];
    const options::Colour& place = options::kColours[static_cast<std::size_t>(n - 1)];
    const catalogue::PegColour& peg = catalogue::pegColour(n);
    auto* image = new PictureSpot(this, c.image, twipRect(place.cup), art::plainPeg(n));
    image->setAccessibleName(tr(c.text));
    takeFocusByTab(image);
    // Along the row of cups, round from the last to the first.
    image->step = [this, n, colours](int by) {
      colours_[static_cast<std::size_t>((n - 1 + by + colours) % colours)]->setFocus(Qt::TabFocusReason);
    };
    colours_[static_cast<std::size_t>(n - 1)] = image;
    connect(image, &ClickSpot::clicked, this, [this, n] { chooseColour(n); });
    // The black name is the coloured one's shadow; the picture carries the name.
    colourNames_[static_cast<std::size_t>(n - 1)] =
        addShadowed(this, {peg.name, tr(c.text), place.name.white, true, QColor(peg.label.red, peg.label.green, peg.label.blue)},
                    c.black, place.name.shadow);
    // A reader hears the chosen colour as the checked one of the five, not as a caption.
    hideFromScreenReaders(colourNames_[static_cast<std::size_t>(n - 1)]);
  }

  evenRow(std::vector<QLabel*>(colourNames_.begin(), colourNames_.end()));

  std::vector<QLabel*> captions;
  for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
    const Switch& s = kSwitches[i];
    const options::Switch& place = options::kSwitches[i];
    captions.push_back(addShadowed(this, {s.caption, tr(s.text), place.caption.white, true, kWhite}, s.captionShadow,
                                   place.caption.shadow));
    ActionLabel* onOff = addShadowedClick(this, {s.onOff, tr("On"), place.onOff.white, true, kWhite},
                                          s.onOffShadow, place.onOff.shadow);
    onOff->setAccessibleRole(QAccessible::CheckBox);
    // Heard as "Sounds", checked or not.
    onOff->setAccessibleName(tr(s.heard));
    takeFocusByTab(onOff);
    switches_[i] = onOff;
    connect(onOff, &ActionLabel::clicked, this, [this, setting = s.setting] {
      bool& on = app_.settings().*setting;
      on = !on;
      showSwitches();
    });
  }

  // The switches stand as one block: their captions take one size, their words another.
  evenRow(captions);
  evenRow(std::vector<QLabel*>(switches_.begin(), switches_.end()));

  const std::vector<ActionLabel*> actions = addFlowActions(
      *this, app,
      {{{{"Label22", tr("Change player name"), options::kChangeName.white, true, kWhite}, "Label23",
         options::kChangeName.shadow},
        &App::changeName},
       {{{"Label9", tr("Choose new start position"), options::kNewStart.white, true, kWhite}, "Label10",
         options::kNewStart.shadow},
        &App::chooseNewStart},
       {{{"Label15", tr("About Trelk"), options::kAbout.white, true, kWhite}, "Label16", options::kAbout.shadow},
        &App::openAbout},
       {{{"Label8", tr("Close"), options::kClose.white, true, kWhite}, "Label7", options::kClose.shadow},
        &App::optionsClosed}});
  for (ActionLabel* action : actions) takeFocusByTab(action);
  // About and Close stand on the bar under the shield.
  evenRow(std::vector<ActionLabel*>{actions[2], actions[3]});
  addKeys({{Qt::Key_Escape, [&app] { app.optionsClosed(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::optionsCloseRequested);
}

void Options::load() {
  shape();
  centre();
  const int colour = app_.settings().pegcolor;
  showColour(colour);
  showSwitches();
  // The keyboard starts on the chosen colour, or the first one when none is.
  const bool chosen = colour >= 1 && colour <= static_cast<int>(colours_.size());
  setFirstFocus(colours_[static_cast<std::size_t>(chosen ? colour - 1 : 0)]);
}

void Options::chooseColour(int colour) {
  app_.settings().pegcolor = static_cast<std::int16_t>(colour);
  showColour(colour);
  if (Main* board = app_.board()) board->setPegColour(colour);
}

void Options::showColour(int colour) {
  for (std::size_t i = 0; i < colours_.size(); ++i) {
    colourNames_[i]->setVisible(static_cast<int>(i) + 1 == colour);
    colours_[i]->setChosen(static_cast<int>(i) + 1 == colour);
  }
}

void Options::showSwitches() {
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    const bool on = app_.settings().*kSwitches[i].setting;
    setCaption(switches_[i], on ? tr("On") : tr("Off"));
    switches_[i]->setChecked(on);
  }
}

}  // namespace trelk
