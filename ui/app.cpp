// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>
#include <QLocale>
#include <QStandardPaths>
#include <QTime>
#include <cstdio>
#include <cstring>
#include <utility>

#include "besttimes/besttimes.h"
#include "store/paths.h"
#include "store/places.h"
#include "store/settingsio.h"
#include "ui/about.h"
#include "ui/busted.h"
#include "ui/help.h"
#include "ui/hiscore.h"
#include "ui/main.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/nameme.h"
#include "ui/options.h"
#include "ui/picturewindow.h"
#include "ui/singleinstance.h"
#include "ui/title.h"
#include "ui/trace.h"

namespace trelk {

namespace {

std::filesystem::path toPath(const QString& dir) { return std::filesystem::path(dir.toStdString()); }

}  // namespace

QByteArray preferredPlatform(const QByteArray& chosen, const QByteArray& display) {
  if (!chosen.isEmpty() || display.isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

bool canWriteIn(const QString& dir) { return whyNotWritable(toPath(dir)) == 0; }

QString nothingSavedLine(const Places& places) {
  QStringList dirs;
  for (const auto& [dir, error] : places.unwritable)
    dirs << App::tr("%1 (%2)").arg(QString::fromStdString(dir.string()), QString::fromLocal8Bit(std::strerror(error)));
  return App::tr("trelk: settings, best times and moves will not be saved: cannot write in %1")
      .arg(dirs.join(App::tr(" nor in ")));
}

Environment systemEnvironment(const QString& programDir, const std::function<bool(const QString&)>& mayWrite) {
  Environment env;
  env.programDir = programDir;
  env.dataDir = mayWrite(programDir) ? programDir
                                     : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  env.timeOfDay = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000; };
  env.today = [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); };
  env.makeMixer = [programDir] { return makeWaveMixer(programDir); };
  static MessageBoxes boxes;
  env.dialogs = &boxes;
  env.transientDialogs = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  // LANGUAGE first, then LC_ALL, LC_MESSAGES or LANG.
  env.languages = QLocale::system().uiLanguages();
  return env;
}

App::App(Environment env)
    : env_(std::move(env)), moveLog_(toPath(env_.dataDir)), game_(&moveLog_) {}

App::~App() {
  for (QWidget* w : std::initializer_list<QWidget*>{title_, nameme_, menu_, main_, options_, hiscore_, help_,
                                                     about_, message_, busted_})
    delete w;
}

Title* App::title() const { return title_; }
Nameme* App::nameme() const { return nameme_; }
Menu* App::menu() const { return menu_; }
Main* App::board() const { return main_; }
Options* App::options() const { return options_; }
Hiscore* App::hiscore() const { return hiscore_; }
Help* App::help() const { return help_; }
About* App::about() const { return about_; }
Message* App::message() const { return message_; }
Busted* App::busted() const { return busted_; }

QString App::programFile(const char* name) const { return QDir(env_.programDir).filePath(name); }

template <class W>
W* App::show(QPointer<W>& window, QWidget* over) {
  if (!window) {
    window = new W(*this);
    if (env_.transientDialogs && over && over->isVisible()) {
      window->winId();
      window->windowHandle()->setTransientParent(over->windowHandle());
    }
    window->load();
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

template <class W>
void App::unload(QPointer<W>& window) {
  if (!window) return;
  W* w = window;
  window = nullptr;
  w->hide();
  w->deleteLater();  // it may be the window whose click is being handled
}

void App::unloadBoard() {
  if (main_) game_.closeBoard();
  unload(main_);
}

void App::reportUnwritten(const QString& what) {
  const std::string why = ini_.takeProblem();
  // Told at the start that nothing will be saved, the player needs no word of each write.
  if (why.empty() || nothingSaved_) return;
  std::string line = tr("trelk: %1: %2").arg(what, QString::fromStdString(why)).toStdString();
  if (line == reported_) return;
  std::fprintf(stderr, "%s\n", line.c_str());
  reported_ = std::move(line);
}

void App::start() {
  const Places places = settlePlaces(toPath(env_.programDir), toPath(env_.dataDir));
  nothingSaved_ = !places.problem.empty();
  if (nothingSaved_) std::fprintf(stderr, "%s\n", qPrintable(nothingSavedLine(places)));
  env_.dataDir = QString::fromStdString(places.dataDir.string());
  moveLog_.setDir(places.dataDir);
  show(title_);
}

void App::splashDone() {
  show(nameme_);
  if (title_) title_->hide();
  unload(title_);
}

void App::nameClosed() {
  if (!renaming_) {
    endProgram();
    return;
  }
  renaming_ = false;
  if (nameme_) nameme_->hide();
  unload(nameme_);
}

void App::nameEntered(const QString& text) {
  const std::string name = setplayername(ini_, settings_, text.toStdString());
  reportUnwritten(tr("the name will not be saved"));
  if (nameme_) nameme_->showName(QString::fromStdString(name));
  if (nameme_) nameme_->hide();
  // Renamed from the options window, the player goes back there, not to a new start.
  if (!std::exchange(renaming_, false)) show(menu_);
  unload(nameme_);
}

void App::startChosen(int hole) {
  game_.setStarthole(hole);
  show(main_);
  if (menu_) menu_->hide();
  unload(menu_);
}

void App::restart() {
  const Step step = game_.newgame();
  if (main_) main_->showStep(step);
}

void App::openBestTimes() {
  show(hiscore_);
  if (main_) main_->hide();
}

void App::openOptions() {
  show(options_);
  if (main_) main_->hide();
}

void App::openHelp() {
  show(help_, main_);
  if (main_) main_->setEnabled(false);
}

void App::askQuit() {
  show(message_, main_);
  if (main_) main_->setEnabled(false);
}

void App::boardCloseRequested() {
  if (main_ && main_->isEnabled())
    askQuit();
  else
    raiseCurrentWindow(*this);
}

void App::quitYes() {
  if (message_) message_->hide();
  endProgram();
}

void App::endProgram() {
  unload(message_);
  unload(title_);
  unload(nameme_);
  unload(menu_);
  unloadBoard();
  unload(options_);
  unload(hiscore_);
  unload(help_);
  unload(about_);
  unload(busted_);
  emit ended();
}

void App::quitNo() {
  if (message_) message_->hide();
  if (main_) main_->setEnabled(true);
  unload(message_);
}

void App::stuckYes() {
  if (busted_) busted_->hide();
  const Step step = game_.stuckYes();
  if (main_) main_->showStep(step);
  if (main_) main_->setEnabled(true);
  unload(busted_);
}

void App::stuckNo() {
  if (busted_) busted_->hide();
  game_.stuckNo();
  if (main_) main_->setEnabled(true);
  unload(busted_);
}

void App::helpClosed() {
  if (help_) help_->hide();
  if (main_) main_->setEnabled(true);
  unload(help_);
}

void App::bestTimesClosed() {
  show(main_);
  if (hiscore_) hiscore_->hide();
  unload(hiscore_);
}

void App::clearBestTimes() {
  if (!clearbesttimes(ini_)) reportUnwritten(tr("the best times were not cleared"));
  // An empty table when the file kept its times would be a lie.
  if (hiscore_) hiscore_->showFile();
}

void App::optionsClosed() {
  writesettings(ini_, settings_);
  reportUnwritten(tr("the settings will not be saved"));
  if (options_) options_->hide();
  show(main_);
  unload(options_);
}

void App::openAbout() {
  show(about_);
  if (options_) options_->hide();
  if (main_) main_->hide();
}

void App::chooseNewStart() {
  const QString text = tr("This will reset your current game.\n\nContinue?");
  if (!env_.dialogs->askYesNo(options_, QStringLiteral("TAMBLO!'s Trelk"), text)) return;
  show(menu_);
  if (options_) options_->hide();
  if (main_) main_->hide();
  unloadBoard();
  unload(options_);
}

void App::changeName() {
  renaming_ = true;
  show(nameme_, options_);
}

void App::aboutClosed() {
  show(options_);
  if (about_) about_->hide();
  unload(about_);
}

std::vector<ActionLabel*> addFlowActions(PictureWindow& window, App& app, std::initializer_list<FlowAction> actions) {
  std::vector<ActionLabel*> labels;
  for (const FlowAction& action : actions) {
    labels.push_back(window.addAction(action.row));
    QObject::connect(labels.back(), &ActionLabel::clicked, &app, action.handler);
  }
  return labels;
}

// ---- how a game ends ---------------------------------------------------

void App::gameEnded(GameOutcome end) {
  if (end == GameOutcome::Won)
    won();
  else
    stuck();
}

void App::stuck() {
  show(busted_, main_);
  if (main_) main_->setEnabled(false);
}

void App::won() {
  unloadBoard();
  const std::string& elapsed = game_.clock().elapsed;
  trace(elapsed.empty() ? "won untimed" : "won timed");
  const int rank = elapsed.empty() ? 0 : savebesttime(ini_, elapsed, settings_.playername, env_.today().toStdString());
  if (!elapsed.empty()) reportUnwritten(tr("the best time will not be saved"));
  show(hiscore_);
  if (rank > 0) hiscore_->setBold(rank);
}

}  // namespace trelk
