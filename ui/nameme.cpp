#include "ui/nameme.h"

#include <QLineEdit>

#include "store/settingsio.h"
#include "ui/app.h"
#include "assets/art.h"
#include "ui/twips.h"

namespace trelk {

Nameme::Nameme(App& app) : PictureWindow("nameme", {3075, 1470}), app_(app) {
  addShadowed(this, {"Label4", "Your name...", 270, 330, 1215, 240, 9.75, true, kWhite}, "Label3", 225, 375);
  text1_ = new QLineEdit(this);
  text1_->setObjectName("Text1");
  text1_->setMaxLength(8);
  text1_->setFont(arial(12, true));
  text1_->setGeometry(twipRect(240, 615, 2535, 360));
  addShadowed(this, {"Label1", "and hit enter.", 1860, 960, 945, 210, 8.25, false, kWhite}, "Label2", 1815, 1005);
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
