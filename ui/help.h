// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the help file's rich text on a wooden panel.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

#include "ui/widgets/picturewindow.h"
#include "ui/widgets/richtext.h"

class QTextBrowser;

namespace trelk {

// The name of the help file in `dir` for a player whose languages are `languages`, best first,
// as the desktop gives them ("de-DE", "fr_CA", "en"): the file of the first language that has
// a regular file there (catalogue::helpFile), English counting as catalogue::kHelpFile; that
// one when none has one. A language is its code before any '-' or '_', lower-cased; a code that
// is not two or three letters is passed over.
QString helpFileName(const QStringList& languages, const std::filesystem::path& dir);

class App;

class Help : public PictureWindow {
  Q_OBJECT
 public:
  explicit Help(App& app);
  // Reads the help file into the text and centres the window; a file that cannot be shown
  // leaves the text empty.
  void load();
  // Whether load showed the file, and if not, why.
  bool found() const { return loaded_ == HelpLoad::Shown; }
  HelpLoad loaded() const { return loaded_; }
  // The file load tried, by its name alone.
  const QString& fileName() const { return fileName_; }
  QTextBrowser* textBox() const { return richTextBox1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  App& app_;
  QTextBrowser* richTextBox1_;
  HelpLoad loaded_ = HelpLoad::Missing;
  QString fileName_;
};

}  // namespace trelk
