// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <functional>

#include "ui/clickspot.h"
#include "ui/labels.h"
#include "ui/main.h"
#include "ui/picturewindow.h"

namespace trelk {

namespace {

const char* const kUnheard = "trelkUnheard";

bool heard(const QWidget* w) {
  return !w->isWindow() && !qobject_cast<const QMenu*>(w) && !w->property(kUnheard).toBool();
}

// A window, whose shadows and spots on green are not among its children.
class WindowInterface : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> all = children();
    return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
  }

 private:
  QList<QWidget*> children() const {
    QList<QWidget*> out;
    for (QObject* o : widget()->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && heard(w)) out.append(w);
    return out;
  }
};

// A control that a press clicks. Qt keeps an interface from the first time anyone asks, which
// is often while the control is still being set up (a caption's name-change event asks): so
// what can change afterwards (the role, whether it takes the ring) is asked of the control
// each time.
class PressInterface : public QAccessibleWidget {
 public:
  PressInterface(QWidget* w, std::function<void()> press) : QAccessibleWidget(w), press_(std::move(press)) {}

  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (ringable()) {
      s.focusable = true;
      s.focused = ringed() && widget()->window()->isActiveWindow();
    }
    return s;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      if (widget()->isEnabled() && widget()->window()->isEnabled()) press_();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  // Whether the keyboard's ring can be on the control, and whether it is.
  virtual bool ringable() const { return false; }
  virtual bool ringed() const { return false; }

 private:
  std::function<void()> press_;
};

class HoleInterface : public PressInterface {
 public:
  explicit HoleInterface(HoleBox* hole) : PressInterface(hole, [hole] { hole->press(); }), hole_(hole) {}

 protected:
  bool ringable() const override { return true; }
  bool ringed() const override { return hole_->hasRing(); }

 private:
  HoleBox* hole_;
};

class SpotInterface : public PressInterface {
 public:
  explicit SpotInterface(ClickSpot* spot) : PressInterface(spot, [spot] { spot->press(); }), spot_(spot) {}

 protected:
  bool ringable() const override { return spot_->ringable(); }
  bool ringed() const override { return spot_->hasRing(); }

 private:
  ClickSpot* spot_;
};

// An action label: named by its text; a switch is a check box and toggles when pressed.
class LabelInterface : public PressInterface {
 public:
  explicit LabelInterface(ActionLabel* label) : PressInterface(label, [label] { label->press(); }), label_(label) {}

  QAccessible::Role role() const override { return label_->accessibleRole(); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && label_->accessibleName().isEmpty()) return label_->text();
    return PressInterface::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = PressInterface::state();
    if (isSwitch()) {
      s.checkable = true;
      s.checked = label_->isChecked();
    }
    return s;
  }
  QStringList actionNames() const override {
    QStringList names = PressInterface::actionNames();
    if (isSwitch()) names.insert(1, toggleAction());
    return names;
  }
  void doAction(const QString& name) override {
    PressInterface::doAction(name == toggleAction() ? pressAction() : name);
  }

 private:
  bool isSwitch() const { return label_->accessibleRole() == QAccessible::CheckBox; }
  ActionLabel* label_;
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (auto* window = qobject_cast<PictureWindow*>(w)) return new WindowInterface(window);
  if (auto* hole = qobject_cast<HoleBox*>(w)) return new HoleInterface(hole);
  if (auto* spot = qobject_cast<ClickSpot*>(w)) return new SpotInterface(spot);
  if (auto* label = qobject_cast<ActionLabel*>(w)) return new LabelInterface(label);
  return nullptr;
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&describe);
    return true;
  }();
  (void)installed;
}

void hideFromScreenReaders(QWidget* widget) { widget->setProperty(kUnheard, true); }

}  // namespace trelk
