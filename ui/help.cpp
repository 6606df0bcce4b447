// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>
#include <QTextBrowser>

#include "assets/art.h"
#include "catalogue/catalogue.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/platform/language.h"
#include "ui/widgets/richtext.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace help = layout::help;

QString helpFileName(const QString& language, const std::filesystem::path& dir) {
  const QString english = QLatin1String(catalogue::kHelpFile);
  // The code becomes part of a file name: letters only, never a path.
  static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}(_[A-Z]{2})?$"));
  if (dir.empty() || !code.match(language).hasMatch()) return english;
  const QString name = QString::fromStdString(catalogue::helpFile(language.toStdString()));
  std::error_code ignored;
  return std::filesystem::is_regular_file(dir / name.toStdString(), ignored) ? name : english;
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
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      turnPage(press->key() == Qt::Key_PageDown);
      return true;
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

// A page turns so that the line at its foot heads the next (Page Up: its head ends the page
// above), so no line is left unseen between two pages; the caret goes to the top line in view.
void Help::turnPage(bool down) {
  struct Line {
    qreal top, bottom;
    int position;  // of its first character
  };
  std::vector<Line> lines;
  for (QTextBlock block = richTextBox1_->document()->begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; layout && i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const qreal top = layout->position().y() + line.y();
      lines.push_back({top, top + line.height(), block.position() + line.textStart()});
    }
  }
  QScrollBar* bar = richTextBox1_->verticalScrollBar();
  const int top = bar->value();
  const int height = richTextBox1_->viewport()->height();
  int next = down ? top + height : top - height;  // a line taller than the view: a plain page
  if (down) {
    const auto foot = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& l) { return l.bottom <= top + height; });
    if (foot != lines.rend() && foot->top > top) next = int(foot->top);
  } else {
    const auto head = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.top >= top; });
    if (head != lines.end() && head->bottom < top + height) next = int(std::ceil(head->bottom)) - height;
  }
  next = std::clamp(next, bar->minimum(), bar->maximum());
  const auto first = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.top >= next; });
  if (first != lines.end()) {
    QTextCursor caret = richTextBox1_->textCursor();
    caret.setPosition(first->position);
    richTextBox1_->setTextCursor(caret);
  }
  bar->setValue(next);
}

void Help::load() {
  const std::filesystem::path& dir = app_.env().dataDir;
  fileName_ = helpFileName(loadedLanguage(), dir);
  const std::filesystem::path file = dir.empty() ? dir : dir / fileName_.toStdString();
  loaded_ = loadRichText(file, richTextBox1_->document());
  richTextBox1_->moveCursor(QTextCursor::Start);
  centre();
}

}  // namespace trelk
