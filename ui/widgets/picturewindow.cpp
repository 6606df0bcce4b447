// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/picturewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "ui/widgets/accessible.h"
#include "ui/widgets/ring.h"
#include "ui/platform/shaper.h"
#include "ui/platform/trace.h"
#include "ui/widgets/twips.h"

namespace trelk {

PictureWindow::PictureWindow(layout::Window window, const QString& title, layout::Size size, Kind kind, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | (kind == Kind::Taskbar ? Qt::Window : Qt::Tool)) {
  installAccessibility();
  const char* name = layout::nameOf(window);
  setObjectName(QString::fromLatin1(name));
  // X11's WM_WINDOW_ROLE: the end-to-end runs tell the windows apart by it, whatever the title's language.
  setWindowRole(QString::fromLatin1(name));
  setWindowTitle(title);
  setAccessibleName(title);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
  setFixedSize(twipSize(size));
  // Disabling the window takes the focus from its control; enabling gives it back (changeEvent).
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && now != this && now->window() == this) lastFocus_ = now;
  });
}

void PictureWindow::setPicture(const QString& picturePath) {
  picturePath_ = picturePath;
  picture_ = QPixmap::fromImage(cutOut(picturePath));
  update();
}

void PictureWindow::addCaption(const QString& text, const CaptionStyle& style, const layout::Rect& box) {
  QImage image = picture_.toImage();
  drawCaption(image, text, style, box);
  picture_ = QPixmap::fromImage(std::move(image));
  update();
}

void PictureWindow::shape() {
  shaped_ = true;
  applyMask();
}

void PictureWindow::applyMask() {
  if (shaped_ && !picturePath_.isEmpty()) setMask(outlineOf(picturePath_));
}

void PictureWindow::centre() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void PictureWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The platform scales the outline with the screen; do it again when the window moves to
  // a screen of another scale.
  if (QWindow* window = windowHandle(); window && !property("trelkScreenWatch").toBool()) {
    setProperty("trelkScreenWatch", true);
    connect(window, &QWindow::screenChanged, this, [this] { applyMask(); });
  }
  // A keyboard player never has to click a window first.
  if (!focusWidget()) (firstFocus_ ? firstFocus_ : this)->setFocus(Qt::ActiveWindowFocusReason);
}

void PictureWindow::setFirstFocus(QWidget* control) {
  firstFocus_ = control;
  setFocusPolicy(Qt::NoFocus);
}

void PictureWindow::addFocusArrows() {
  addKeys({{Qt::Key_Left, [this] { focusNextPrevChild(false); }},
           {Qt::Key_Up, [this] { focusNextPrevChild(false); }},
           {Qt::Key_Right, [this] { focusNextPrevChild(true); }},
           {Qt::Key_Down, [this] { focusNextPrevChild(true); }}});
}

// The window stays until the flow's answer to the request hides or unloads it.
void PictureWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  emit closeRequested();
}

void PictureWindow::addKeys(std::initializer_list<WindowKey> keys) { keys_.insert(keys_.end(), keys); }

void PictureWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && isEnabled() && !focusWidget() && lastFocus_ &&
      lastFocus_->isVisibleTo(this))
    lastFocus_->setFocus(Qt::OtherFocusReason);
}

void PictureWindow::keyPressEvent(QKeyEvent* event) {
  Qt::Key key = Qt::Key(event->key());
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, key);
  for (const WindowKey& k : keys_)
    if (k.key == pressed) {
      event->accept();
      k.run();
      return;
    }
  QWidget::keyPressEvent(event);
}

ActionLabel* PictureWindow::addAction(const ActionRow& row) {
  ActionLabel* label = addShadowedAction(this, row.white, row.shadow, row.shadowAt);
  lit_.append(label);
  return label;
}

void PictureWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(event->rect(), Qt::transparent);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawPixmap(0, 0, picture_);
  // The frame shows where the keyboard is also while another window is active, as the ring does.
  if (QWidget* focused = focusWidget(); hasFocusFrame(focused) && focused->isVisible())
    paintFocusFrame(painter, focused->geometry());
  traceFirstFrame();
}

void PictureWindow::mouseMoveEvent(QMouseEvent* event) {
  for (ActionLabel* label : lit_) label->setLit(false);
  emit backgroundMoved(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

}  // namespace trelk
