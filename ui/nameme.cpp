#include "ui/nameme.h"

#include <QLineEdit>

#include "assets/art.h"
#include "layout/windows.h"
#include "store/settingsio.h"
#include "ui/app.h"
#include "ui/twips.h"

namespace trelk {

namespace nameme = layout::nameme;

Nameme::Nameme(App& app) : PictureWindow("nameme", nameme::kSize), app_(app) {
  addShadowed(this, {"Label4", "Your name...", nameme::kPrompt.white, 9.75, true, kWhite}, "Label3",
              nameme::kPrompt.shadow);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->setMaxLength(8);
  text1_->setFont(arial(12, true));
  text1_->setGeometry(twipRect(nameme::kNameBox));
  addShadowed(this, {"Label1", "and hit enter.", nameme::kHint.white, 8.25, false, kWhite}, "Label2",
              nameme::kHint.shadow);
  // Enter (character 13) ends the entry; every other key only edits the text.
  connect(text1_, &QLineEdit::returnPressed, this, [this] { app_.nameEntered(text1_->text()); });
}

void Nameme::load() {
  centre();
  showName(QString::fromStdString(readplayername(app_.ini(), app_.settings())));
  setPicture(art::kMessage);
  text1_->setFocus();
}

void Nameme::showName(const QString& name) { text1_->setText(name); }

}  // namespace trelk
