// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the help file's rich text on a wooden panel.
#pragma once

#include <QString>
#include <filesystem>

#include "ui/widgets/picturewindow.h"
#include "ui/widgets/richtext.h"

class QTextBrowser;

namespace trelk {

// The name of the help file in `dir` for the language of the loaded catalogue, `language` as
// loadedLanguage gives it ("de", "pt_BR", "" for English), so that the help speaks as the
// windows do: its file (catalogue::helpFile) when that is a regular file there, else
// catalogue::kHelpFile. A code that is not a language ("de", "pt_BR") is never a file name.
QString helpFileName(const QString& language, const std::filesystem::path& dir);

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
  void turnPage(bool down);

  App& app_;
  QTextBrowser* richTextBox1_;
  HelpLoad loaded_ = HelpLoad::Missing;
  QString fileName_;
};

}  // namespace trelk
