// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/dialogs.h"

#include <QMessageBox>

namespace trelk {

bool MessageBoxes::askYesNo(QWidget* parent, const QString& title, const QString& text) {
  // The box is modal and lives on the stack; exec blocks until the player answers.
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  // Any other result, such as closing the box, returns false.
  return box.exec() == QMessageBox::Yes;
}

void MessageBoxes::inform(QWidget* parent, const QString& title, const QString& text) {
  // Ok is the only button, so the result of exec is not needed.
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace trelk
