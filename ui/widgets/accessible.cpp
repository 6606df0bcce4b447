// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/accessible.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <functional>

#include "ui/widgets/clickspot.h"
#include "ui/widgets/holebox.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/picturewindow.h"

namespace trelk {

namespace {

const char* const kUnheard = "trelkUnheard";
const char* const kReadable = "trelkReadable";

// A caption's words without the dots or question mark it ends in.
QString words(QString text) {
  while (!text.isEmpty() && (text.back() == u'.' || text.back() == u'?' || text.back().isSpace())) text.chop(1);
  return text.trimmed().toCaseFolded();
}

// A reader hears a window's title when it enters the window: a caption saying it again, a
// hidden control and a shadow would each be heard besides.
bool heard(const QWidget* w, const QString& title) {
  if (w->isHidden() || w->property(kUnheard).toBool() || w->isWindow()) return false;
  if (auto* label = qobject_cast<const QLabel*>(w); label && !qobject_cast<const ActionLabel*>(w))
    return words(label->text()) != words(title);
  return true;
}

// Whether `node` or anything under it says it has the keyboard.
bool claimsFocus(QAccessibleInterface* node) {
  if (!node) return false;
  if (node->state().focused) return true;
  for (int i = 0; i < node->childCount(); ++i)
    if (claimsFocus(node->child(i))) return true;
  return false;
}

// The application, whose children are its windows and its popped-up menus. Qt leaves the
// menus out, though a menu names the application as its parent: nothing led from the
// application to the board menu's items, whose focus a reader was told of.
class AppInterface : public QAccessibleApplication {
 public:
  int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(menus().size()); }
  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows) return QAccessibleApplication::child(index);
    const QList<QMenu*> shown = menus();
    return index - windows < shown.size() ? QAccessible::queryAccessibleInterface(shown[index - windows]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int window = QAccessibleApplication::indexOfChild(child);
    if (window >= 0 || !child) return window;
    const auto menu = static_cast<int>(menus().indexOf(qobject_cast<QMenu*>(child->object())));
    return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
  }

 private:
  static QList<QMenu*> menus() {
    QList<QMenu*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) out.append(menu);
    return out;
  }
};

// A window, whose shadows and spots on green are not among its children. It is the focused
// object only while none of its controls is: the window holds Qt's focus and passes the keys
// to its ringed control, which a reader should hear as the focused one.
class WindowInterface : public QAccessibleWidget {
 public:
  explicit WindowInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (s.focused)
      for (QWidget* w : children())
        if (claimsFocus(QAccessible::queryAccessibleInterface(w))) {
          s.focused = false;
          break;
        }
    return s;
  }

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
      if (auto* w = qobject_cast<QWidget*>(o); w && heard(w, widget()->windowTitle())) out.append(w);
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

// A spot; one of a group of choices is a radio button, checked while chosen.
class SpotInterface : public PressInterface {
 public:
  explicit SpotInterface(ClickSpot* spot) : PressInterface(spot, [spot] { spot->press(); }), spot_(spot) {}

  QAccessible::Role role() const override {
    return spot_->isChoice() ? QAccessible::RadioButton : PressInterface::role();
  }
  QAccessible::State state() const override {
    QAccessible::State s = PressInterface::state();
    if (spot_->isChoice()) {
      s.checkable = true;
      s.checked = spot_->isChosen();
    }
    return s;
  }

 protected:
  bool ringable() const override { return spot_->ringable(); }
  bool ringed() const override { return spot_->hasRing(); }

 private:
  ClickSpot* spot_;
};

// The pane a scroll area shows its content in. It follows the area's focus, so Qt says it has
// the keyboard whenever the area has: the help's text was heard focused twice.
class ViewportInterface : public QAccessibleWidget {
 public:
  explicit ViewportInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focused = false;
    return s;
  }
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
  if (object && object == qApp) return new AppInterface;
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  if (auto* window = qobject_cast<PictureWindow*>(w)) return new WindowInterface(window);
  if (auto* hole = qobject_cast<HoleBox*>(w)) return new HoleInterface(hole);
  if (auto* spot = qobject_cast<ClickSpot*>(w)) return new SpotInterface(spot);
  if (auto* label = qobject_cast<ActionLabel*>(w)) return new LabelInterface(label);
  if (w->property(kReadable).toBool()) return new QAccessibleWidget(w, QAccessible::StaticText);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w)
    return new ViewportInterface(w);
  return nullptr;
}

}  // namespace

void installAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&describe);
    // Made again by the factory if Qt made the application's before.
    if (QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp); app && !dynamic_cast<AppInterface*>(app)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(app));
      QAccessible::queryAccessibleInterface(qApp);
    }
    return true;
  }();
  (void)installed;
}

void hideFromScreenReaders(QWidget* widget) { widget->setProperty(kUnheard, true); }

QWidget* addReadableText(QWidget* parent, const char* name, const QString& text, const QRect& place) {
  auto* line = new QWidget(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setProperty(kReadable, true);
  line->setAccessibleName(text);
  line->setGeometry(place);
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  return line;
}

}  // namespace trelk
