// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help.h"

#include <QTextBrowser>

#include "assets/art.h"
#include "layout/windows.h"
#include "ui/app.h"
#include "ui/richtext.h"
#include "ui/twips.h"

namespace trelk {

namespace help = layout::help;

Help::Help(App& app) : PictureWindow("help", QStringLiteral("Help"), help::kSize), app_(app) {
  setPicture(art::kHelp);
  richTextBox1_ = new QTextBrowser(this);
  richTextBox1_->setObjectName("RichTextBox1");
  richTextBox1_->setGeometry(twipRect(help::kText));
  richTextBox1_->setFrameShape(QFrame::NoFrame);
  richTextBox1_->setOpenLinks(false);
  // A screen reader reads the text by its caret, so the text holds the keyboard and its caret
  // moves with the arrows; Esc still reaches the window.
  richTextBox1_->setAccessibleName(QStringLiteral("Help text"));
  richTextBox1_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  richTextBox1_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(richTextBox1_);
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
  addFlowActions(*this, app,
                 {{{{"Label2", "Close", help::kClose.white, 9.75, true, kWhite}, "Label1", help::kClose.shadow},
                   &App::helpClosed}});
  addKeys({{Qt::Key_Escape, [&app] { app.helpClosed(); }}});
  connect(this, &PictureWindow::closeRequested, &app, &App::helpClosed);
}

void Help::load() {
  if (!loadRichText(app_.programFile("help.rtf"), richTextBox1_->document())) {
    const QString text = QStringLiteral("The file help.rtf was not found. It should be located\n"
                                        "in the same directory as the game. Contact us at\n") +
                         app_.env().contact + QStringLiteral(" if you can't find it on your machine.");
    app_.env().dialogs->inform(nullptr, QStringLiteral("Couldn't seem to locate the help file..."), text);
  }
  richTextBox1_->moveCursor(QTextCursor::Start);
  centre();
}

}  // namespace trelk
