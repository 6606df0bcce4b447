// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the splash window first, then the event loop.
#include <unistd.h>

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "ui/app.h"
#include "ui/platform/commandline.h"
#include "ui/platform/language.h"
#include "ui/platform/singleinstance.h"
#include "ui/platform/startup.h"
#include "ui/platform/trace.h"

int main(int argc, char** argv) {
  trelk::trace("start");
  // Before any QApplication: --help and --version print where no display is.
  const trelk::CommandLine command = trelk::readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  switch (command.action) {
    case trelk::CommandLine::Action::Help: {
      // In the player's language, from the catalogue alone: no QApplication, so no display.
      const std::unique_ptr<QTranslator> words = trelk::catalogueFor(QLocale::system().uiLanguages());
      std::fputs(trelk::helpText([&words](const char* text) {
                   const QString translated = words ? words->translate(trelk::kCommandLineContext, text) : QString();
                   return translated.isEmpty() ? std::string(text) : translated.toStdString();
                 }).c_str(),
                 stdout);
      return 0;
    }
    case trelk::CommandLine::Action::Version:
      std::fputs(trelk::versionText().c_str(), stdout);
      return 0;
    case trelk::CommandLine::Action::Error:
      std::fprintf(stderr, "trelk: %s\nTry 'trelk --help' for the options.\n", command.error.c_str());
      return trelk::kUsageError;
    case trelk::CommandLine::Action::Play:
      break;
  }
  const QByteArray platform = trelk::preferredPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
  if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
  // The game knows its folder from the kernel, byte for byte. Qt names it "." when its name is
  // not UTF-8, and then loads plugins and reads qt.conf from the current directory, where
  // another user may have planted them: the game runs in its own folder.
  const trelk::GameFolders folders =
      trelk::gameFolders(trelk::runningProgram(), TRELK_DATA_FROM_PROGRAM, TRELK_LIBRARY_FROM_PROGRAM, ::geteuid());
  if (::chdir(folders.program.empty() ? "/" : folders.program.c_str()) != 0 && ::chdir("/") != 0) return 1;
  trelk::restrictPluginPaths();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(trelk::catalogue::kProgramName));
  QApplication::setOrganizationName(QString::fromLatin1(trelk::catalogue::kOrganisation));
  QApplication::setApplicationDisplayName(QString::fromUtf8(trelk::catalogue::kTitle));
  // Wayland shells find the game's name and icon through its menu entry.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(trelk::catalogue::kProgramId));
  // The board, options and best-times windows hide while others show; the program ends only
  // through "Quit?".
  QApplication::setQuitOnLastWindowClosed(false);
  trelk::Environment env = trelk::systemEnvironment(folders);
  trelk::useLanguage(env.languages);
  // Where the player's files live is decided here, once: the lock and the game take this one.
  // An installed game keeps them in the player's data folder, whoever runs it.
  trelk::PlayerProfile profile(folders.installed ? std::filesystem::path() : folders.program, trelk::userDataDir());

  const std::filesystem::path privateDir = trelk::privateRuntimeDir(trelk::systemRuntimeRoots(), ::geteuid());
  trelk::SingleInstance instance(profile, privateDir);
  const trelk::App* running = nullptr;
  switch (instance.claim([&running] {
    if (running) trelk::raiseCurrentWindow(*running);
  })) {
    case trelk::SingleInstance::Claim::First:
      break;
    case trelk::SingleInstance::Claim::Raised:
      return 0;
    case trelk::SingleInstance::Claim::NoAnswer:
      std::fprintf(stderr, "%s\n", qPrintable(instance.message()));
      return 1;
  }

  trelk::App app(std::move(env), profile);
  running = &app;
  QObject::connect(&app, &trelk::App::ended, &application, &QApplication::quit);
  app.start();
  return QApplication::exec();
}
