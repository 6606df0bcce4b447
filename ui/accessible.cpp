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

// A control that a press clicks; focused while it has the keyboard's ring.
class PressInterface : public QAccessibleWidget {
 public:
  PressInterface(QWidget* w, QAccessible::Role role, std::function<void()> press, std::function<bool()> ringed)
      : QAccessibleWidget(w, role), press_(std::move(press)), ringed_(std::move(ringed)) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (ringed_) {
      s.focusable = true;
      s.focused = ringed_() && widget()->window()->isActiveWindow();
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

 private:
  std::function<void()> press_;
  std::function<bool()> ringed_;
};

// An action label: named by its text; a switch is a check box and toggles when pressed.
class LabelInterface : public PressInterface {
 public:
  explicit LabelInterface(ActionLabel* label)
      : PressInterface(label, label->accessibleRole(), [label] { label->press(); }, nullptr), label_(label) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && label_->accessibleName().isEmpty()) return label_->text();
    return PressInterface::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = PressInterface::state();
    if (label_->accessibleRole() == QAccessible::CheckBox) {
      s.checkable = true;
      s.checked = label_->isChecked();
    }
    return s;
  }
  QStringList actionNames() const override {
    QStringList names = PressInterface::actionNames();
    if (label_->accessibleRole() == QAccessible::CheckBox) names.insert(1, toggleAction());
    return names;
  }
  void doAction(const QString& name) override {
    PressInterface::doAction(name == toggleAction() ? pressAction() : name);
  }

 private:
  ActionLabel* label_;
};

QAccessibleInterface* describe(const QString&, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (auto* window = qobject_cast<PictureWindow*>(w)) return new WindowInterface(window);
  if (auto* hole = qobject_cast<HoleBox*>(w))
    return new PressInterface(hole, QAccessible::Button, [hole] { hole->press(); }, [hole] { return hole->hasRing(); });
  if (auto* spot = qobject_cast<ClickSpot*>(w)) {
    std::function<bool()> ringed;
    if (spot->ringable()) ringed = [spot] { return spot->hasRing(); };
    return new PressInterface(spot, QAccessible::Button, [spot] { spot->press(); }, ringed);
  }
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
