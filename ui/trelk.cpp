// The program: the splash window first, then the event loop.
#include <QApplication>

#include "ui/app.h"
#include "ui/trace.h"

int main(int argc, char** argv) {
  trelk::trace("start");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trelk"));
  QApplication::setOrganizationName(QStringLiteral("TAMBLO"));
  QApplication::setApplicationDisplayName(QStringLiteral("TAMBLO!'s Trelk"));
  // The board, options and best-times windows hide while others show; the program ends only
  // through "Quit?".
  QApplication::setQuitOnLastWindowClosed(false);
  trelk::App app(trelk::systemEnvironment(QApplication::applicationDirPath()));
  QObject::connect(&app, &trelk::App::ended, &application, &QApplication::quit);
  app.start();
  return QApplication::exec();
}
