// SPDX-License-Identifier: GPL-3.0-or-later
// Prints, for the environment it runs in, the languages the game reads from the desktop, the
// catalogue it then loads ("" for English) and its "Quit?" in that language, one per line.
#include <QApplication>
#include <cstdio>

#include "ui/app.h"
#include "ui/platform/language.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const trelk::Environment env = trelk::systemEnvironment({});
  const QString loaded = trelk::useLanguage(env.languages);
  std::printf("%s\n%s\n%s\n", qPrintable(env.languages.join(QLatin1Char(':'))), qPrintable(loaded),
              qPrintable(QCoreApplication::translate("trelk::Message", "Quit?")));
  return 0;
}
