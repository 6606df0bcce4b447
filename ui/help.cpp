// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <algorithm>

#include "assets/art.h"
#include "catalogue/catalogue.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/widgets/richtext.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace help = layout::help;

QString helpFileName(const QStringList& languages, const std::filesystem::path& dir) {
  const QString english = QLatin1String(catalogue::kHelpFile);
  for (const QString& language : languages) {
    const QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    // The code becomes part of a file name: letters only, never a path.
    const bool letters = std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    if (!letters || code.size() < 2 || code.size() > 3) continue;
    const QString name = QString::fromStdString(catalogue::helpFile(code.toStdString()));
    std::error_code ignored;
    if (!dir.empty() && std::filesystem::is_regular_file(dir / name.toStdString(), ignored)) return name;
  }
  return english;
}

Help::Help(App& app) : PictureWindow(layout::Window::Help, tr("Help"), help::kSize), app_(app) {
  setPicture(art::kHelp);
  richTextBox1_ = new QTextBrowser(this);
  richTextBox1_->setObjectName("RichTextBox1");
  richTextBox1_->setGeometry(twipRect(help::kText));
  richTextBox1_->setFrameShape(QFrame::NoFrame);
  richTextBox1_->setOpenLinks(false);
  // A screen reader reads the text by its caret, so the text holds the keyboard and its caret
  // moves with the arrows; Esc still reaches the window.
  richTextBox1_->setAccessibleName(tr("Help text"));
  richTextBox1_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  richTextBox1_->setFocusPolicy(Qt::StrongFocus);
  richTextBox1_->setAttribute(Qt::WA_TranslucentBackground);
  richTextBox1_->viewport()->setAutoFillBackground(false);
  // The text sits on the panel's paper: dark ink, a little margin, a slim scroll bar.
  richTextBox1_->setStyleSheet(QStringLiteral(
      "QTextBrowser { background: transparent; color: rgb(50, 32, 18); selection-background-color: rgb(190, 150, 90); }"
      "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px 0; }"
      "QScrollBar::handle:vertical { background: rgba(90, 55, 25, 150); border-radius: 4px; min-height: 18px; }"
      "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
      "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
  richTextBox1_->document()->setDocumentMargin(6);
  // The text has the keyboard from the start: arrows, PgUp/PgDn, Home and End scroll it.
  setFirstFocus(richTextBox1_);
  richTextBox1_->installEventFilter(this);
  addFlowActions(*this, app,
                 {{{{"Label2", tr("Close"), help::kClose.white, true, kWhite}, "Label1", help::kClose.shadow},
                   &App::helpClosed}});
  addKeys({{Qt::Key_Escape, [&app] { app.helpClosed(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::helpClosed);
}

// The caret is what a screen reader reads, so the keys move it; the view follows as a reader of
// the screen expects: a line per arrow even while the caret is still in view, and Home and End
// to the ends of the text rather than of the caret's line.
bool Help::eventFilter(QObject* watched, QEvent* event) {
  if (watched != richTextBox1_ || event->type() != QEvent::KeyPress) return PictureWindow::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  if (press->modifiers() & ~Qt::KeypadModifier) return false;
  QScrollBar* bar = richTextBox1_->verticalScrollBar();
  switch (press->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const bool down = press->key() == Qt::Key_Down;
      richTextBox1_->moveCursor(down ? QTextCursor::Down : QTextCursor::Up);
      bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
      return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
    {
      const bool end = press->key() == Qt::Key_End;
      richTextBox1_->moveCursor(end ? QTextCursor::End : QTextCursor::Start);
      bar->setValue(end ? bar->maximum() : bar->minimum());  // the margins too
      return true;
    }
    default:
      return false;
  }
}

void Help::load() {
  const std::filesystem::path& dir = app_.env().dataDir;
  fileName_ = helpFileName(app_.env().languages, dir);
  const std::filesystem::path file = dir.empty() ? dir : dir / fileName_.toStdString();
  loaded_ = loadRichText(file, richTextBox1_->document());
  richTextBox1_->moveCursor(QTextCursor::Start);
  centre();
}

}  // namespace trelk
