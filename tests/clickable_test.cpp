// SPDX-License-Identifier: GPL-3.0-or-later
// The click rule every clickable control shares (ui/widgets/clickable.h), for each kind of control: a
// hole box, a click spot and an action label, in a window of their own.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <memory>

#include "ui/widgets/clickspot.h"
#include "ui/widgets/holebox.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ring.h"

namespace trelk::test {
namespace {

enum class Kind { Hole, Spot, Label };
enum class Gesture { Click, DoubleClick, ReleasedOutside, RightClick, SpaceWithFocus, HeldSpace, ShiftSpace };

struct Case {
  const char* name;
  Kind kind;
  Gesture gesture;
  int clicks;
};

// Mouse input goes through the window as the platform sends it, so that Qt itself turns the
// second press of a double-click into a double-click event.
class ClickableControl : public testing::TestWithParam<Case> {
 public:
  void SetUp() override {
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
    switch (GetParam().kind) {
      case Kind::Hole: {
        auto* hole = new HoleBox(window_.get(), 0);
        QObject::connect(hole, &HoleBox::clicked, [this](int) { ++clicks_; });
        control_ = hole;
        break;
      }
      case Kind::Spot: {
        auto* spot = new ClickSpot(window_.get(), QStringLiteral("spot"), QRect(150, 150, 60, 40));
        QObject::connect(spot, &ClickSpot::clicked, [this] { ++clicks_; });
        control_ = spot;
        break;
      }
      case Kind::Label: {
        ActionLabel* label =
            addActionLabel(window_.get(), {"label", "restart", {{3000, 3000, 900, 300}, 12}, true, kWhite});
        QObject::connect(label, &ActionLabel::clicked, [this] { ++clicks_; });
        control_ = label;
        break;
      }
    }
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QWindow* window() const { return window_->windowHandle(); }
  QPoint centre() const { return control_->mapTo(window_.get(), control_->rect().center()); }

  void perform(Gesture gesture) {
    switch (gesture) {
      case Gesture::Click: QTest::mouseClick(window(), Qt::LeftButton, {}, centre()); break;
      case Gesture::DoubleClick: QTest::mouseDClick(window(), Qt::LeftButton, {}, centre()); break;
      case Gesture::ReleasedOutside:
        QTest::mousePress(window(), Qt::LeftButton, {}, centre());
        QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(2, 2));
        break;
      case Gesture::RightClick: QTest::mouseClick(window(), Qt::RightButton, {}, centre()); break;
      case Gesture::SpaceWithFocus: pressSpace(Qt::NoModifier, false); break;
      case Gesture::HeldSpace: pressSpace(Qt::NoModifier, true); break;
      case Gesture::ShiftSpace: pressSpace(Qt::ShiftModifier, false); break;
    }
    QCoreApplication::processEvents();
  }

  int clicks() const { return clicks_; }

 private:
  void pressSpace(Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    takeFocusByTab(control_);
    control_->setFocus();
    ASSERT_TRUE(control_->hasFocus());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, modifiers, QStringLiteral(" "), autoRepeat);
    QApplication::sendEvent(control_, &press);
  }

  std::unique_ptr<QWidget> window_;
  QWidget* control_ = nullptr;
  int clicks_ = 0;
};

TEST_P(ClickableControl, CountsClicks) {
  perform(GetParam().gesture);
  EXPECT_EQ(clicks(), GetParam().clicks);
}

// A double-click is one click on a spot or a label (a switch flips once, the clock widens once),
// two on a hole (a peg picked up and put back by two quick clicks).
const Case kCases[] = {
    {"HoleClick", Kind::Hole, Gesture::Click, 1},
    {"SpotClick", Kind::Spot, Gesture::Click, 1},
    {"LabelClick", Kind::Label, Gesture::Click, 1},
    {"HoleDoubleClick", Kind::Hole, Gesture::DoubleClick, 2},
    {"SpotDoubleClick", Kind::Spot, Gesture::DoubleClick, 1},
    {"LabelDoubleClick", Kind::Label, Gesture::DoubleClick, 1},
    {"HoleReleasedOutside", Kind::Hole, Gesture::ReleasedOutside, 0},
    {"SpotReleasedOutside", Kind::Spot, Gesture::ReleasedOutside, 0},
    {"LabelReleasedOutside", Kind::Label, Gesture::ReleasedOutside, 0},
    {"HoleRightClick", Kind::Hole, Gesture::RightClick, 0},
    {"SpotRightClick", Kind::Spot, Gesture::RightClick, 0},
    {"LabelRightClick", Kind::Label, Gesture::RightClick, 0},
    {"SpotSpace", Kind::Spot, Gesture::SpaceWithFocus, 1},
    {"LabelSpace", Kind::Label, Gesture::SpaceWithFocus, 1},
    {"SpotHeldSpace", Kind::Spot, Gesture::HeldSpace, 0},
    {"LabelHeldSpace", Kind::Label, Gesture::HeldSpace, 0},
    {"SpotShiftSpace", Kind::Spot, Gesture::ShiftSpace, 0},
    {"LabelShiftSpace", Kind::Label, Gesture::ShiftSpace, 0},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ClickableControl, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trelk::test
