// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's message boxes, behind a small interface so tests can answer them.
#pragma once

#include <QString>

class QWidget;

namespace trelk {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Yes and No, no icon. Returns true for Yes.
  virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
  // OK only, no icon.
  virtual void inform(QWidget* parent, const QString& title, const QString& text) = 0;
};

class MessageBoxes : public Dialogs {
 public:
  bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
  void inform(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace trelk
