// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nameme.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "assets/art.h"
#include "layout/windows.h"
#include "store/settings.h"
#include "ui/app.h"
#include "ui/widgets/twips.h"

namespace trelk {

namespace nameme = layout::nameme;

// Typing makes no name longer than eight characters, while a longer stored name is shown
// whole: its length is the limit until the player shortens it.
class NameLimit : public QValidator {
 public:
  using QValidator::QValidator;
  int limit = Nameme::kTypedLength;
  State validate(QString& input, int&) const override { return input.size() <= limit ? Acceptable : Invalid; }
};

Nameme::Nameme(App& app) : PictureWindow(layout::Window::Nameme, tr("Your name"), nameme::kSize), app_(app) {
  addShadowed(this, {"Label4", tr("Your name..."), nameme::kPrompt.white, true, kWhite}, "Label3",
              nameme::kPrompt.shadow);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->setAccessibleName(tr("Your name"));
  limit_ = new NameLimit(text1_);
  text1_->setValidator(limit_);
  // The game's own cap, not Qt's 32767, is the most the box holds; typing is said to stop at eight.
  text1_->setMaxLength(static_cast<int>(kMaxNameChars));
  text1_->setToolTip(tr("Up to %1 characters").arg(kTypedLength));
  text1_->setAccessibleDescription(text1_->toolTip());
  text1_->setFont(labelFont(nameme::kNameBox.points, true));
  text1_->setGeometry(twipRect(nameme::kNameBox));
  addShadowed(this, {"Label1", tr("and hit enter."), nameme::kHint.white, false, kWhite}, "Label2",
              nameme::kHint.shadow);
  connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) {
    limit_->limit = std::max<int>(kTypedLength, static_cast<int>(text.size()));
  });
  // Enter (character 13) ends the entry; every other key only edits the text.
  connect(text1_, &QLineEdit::returnPressed, this, [this] { app_.nameEntered(text1_->text()); });
  connect(this, &PictureWindow::closeRequested, &app, &App::nameClosed);
  // Esc is a way out only while renaming: at the start it would end the program.
  addKeys({{Qt::Key_Escape, [&app] {
             if (app.renaming()) app.nameClosed();
           }}});
}

void Nameme::load() {
  centre();
  showName(QString::fromStdString(app_.settings().playername));
  setPicture(art::kMessage);
  setFirstFocus(text1_);
  text1_->setFocus();
  // Typing replaces the proposed name; an arrow key or End keeps it for editing.
  text1_->selectAll();
}

void Nameme::showName(const QString& name) {
  limit_->limit = std::max<int>(kTypedLength, static_cast<int>(name.size()));
  text1_->setText(name);
}

}  // namespace trelk
