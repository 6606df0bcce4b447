// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.h"
#include "ui/app.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QWindow>
#include <QLocale>
#include <QTime>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "besttimes/besttimes.h"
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
#include "ui/widgets/picturewindow.h"
#include "ui/platform/singleinstance.h"
#include "ui/title.h"
#include "ui/platform/trace.h"

namespace trelk {

enum class FlowWindow : int { None, Title, Nameme, Menu, Board, Options, Hiscore, Help, About, Message, Busted };
enum class FlowEvent : int {
  Start, SplashDone, NameEntered, Renamed, NameLeft, StartChosen, OpenBestTimes, OpenOptions, OpenHelp, AskQuit,
  QuitYes, QuitNo, StuckAnswered, HelpClosed, BestTimesClosed, OptionsClosed, OpenAbout, NewStart, ChangeName,
  AboutClosed, EndProgram,
};

namespace {

enum class Do { Show, Hide, Enable, Disable, Unload, Own };

struct Effect {
  Do what;
  FlowWindow window = FlowWindow::None;
  FlowWindow over = FlowWindow::None;  // Show: the window it is loaded over
};

constexpr Effect show(FlowWindow window, FlowWindow over = FlowWindow::None) { return {Do::Show, window, over}; }
constexpr Effect hide(FlowWindow window) { return {Do::Hide, window}; }
constexpr Effect enable(FlowWindow window) { return {Do::Enable, window}; }
constexpr Effect disable(FlowWindow window) { return {Do::Disable, window}; }
// The board's unload closes its game first.
constexpr Effect unload(FlowWindow window) { return {Do::Unload, window}; }
// Where the handler's own work (the game, the settings file) comes.
constexpr Effect kOwn{Do::Own};

struct Transition {
  FlowEvent event;
  std::initializer_list<Effect> effects;
};

using W = FlowWindow;
using E = FlowEvent;

// What each event does to the windows, in the order done: the one place the flow between the
// windows is written down.
const Transition kTransitions[] = {
    {E::Start,           {show(W::Title)}},
    {E::SplashDone,      {show(W::Nameme), hide(W::Title), unload(W::Title)}},
    {E::NameEntered,     {kOwn, hide(W::Nameme), show(W::Menu), unload(W::Nameme)}},
    // Renamed from the options window, the player goes back there, not to a new start.
    {E::Renamed,         {kOwn, hide(W::Nameme), unload(W::Nameme)}},
    {E::NameLeft,        {hide(W::Nameme), unload(W::Nameme)}},
    {E::StartChosen,     {kOwn, show(W::Board), hide(W::Menu), unload(W::Menu)}},
    {E::OpenBestTimes,   {show(W::Hiscore), hide(W::Board)}},
    {E::OpenOptions,     {show(W::Options), hide(W::Board)}},
    {E::OpenHelp,        {show(W::Help, W::Board), disable(W::Board)}},
    {E::AskQuit,         {show(W::Message, W::Board), disable(W::Board)}},
    {E::QuitYes,         {hide(W::Message), kOwn}},
    {E::QuitNo,          {hide(W::Message), enable(W::Board), unload(W::Message)}},
    {E::StuckAnswered,   {hide(W::Busted), kOwn, enable(W::Board), unload(W::Busted)}},
    {E::HelpClosed,      {hide(W::Help), enable(W::Board), unload(W::Help)}},
    {E::BestTimesClosed, {show(W::Board), hide(W::Hiscore), unload(W::Hiscore)}},
    {E::OptionsClosed,   {kOwn, hide(W::Options), show(W::Board), unload(W::Options)}},
    {E::OpenAbout,       {show(W::About), hide(W::Options), hide(W::Board)}},
    // The options' changes are dropped with the board.
    {E::NewStart,        {show(W::Menu), hide(W::Options), hide(W::Board), unload(W::Board), unload(W::Options), kOwn}},
    {E::ChangeName,      {kOwn, show(W::Nameme, W::Options)}},
    {E::AboutClosed,     {show(W::Options), hide(W::About), unload(W::About)}},
    {E::EndProgram,      {unload(W::Message), unload(W::Title), unload(W::Nameme), unload(W::Menu), unload(W::Board),
                          unload(W::Options), unload(W::Hiscore), unload(W::Help), unload(W::About), unload(W::Busted),
                          kOwn}},
};

const Transition& transitionOf(FlowEvent event) {
  for (const Transition& transition : kTransitions)
    if (transition.event == event) return transition;
  std::abort();  // every event has its row
}

}  // namespace

QByteArray preferredPlatform(const QByteArray& chosen, const QByteArray& display) {
  if (!chosen.isEmpty() || display.isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

QString nothingSavedLine(const Places& places) {
  QStringList dirs;
  for (const auto& [dir, error] : places.unwritable)
    dirs << App::tr("%1 (%2)").arg(QString::fromStdString(dir.string()),
                                   error == kNotPrivate ? App::tr("another user owns it or may write in it")
                                                        : QString::fromLocal8Bit(std::strerror(error)));
  return App::tr("trelk: settings, best times and moves will not be saved: cannot write in %1")
      .arg(dirs.join(App::tr(" nor in ")));
}

Environment systemEnvironment(const GameFolders& folders) {
  Environment env;
  env.dataDir = folders.data;
  env.libraryDir = folders.library;
  env.timeOfDay = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000; };
  env.today = [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); };
  env.storedDates = QLocale::system();
  env.makeMixer = [library = folders.library] { return makeWaveMixer(library); };
  static MessageBoxes boxes;
  env.dialogs = &boxes;
  env.transientDialogs = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  // LANGUAGE first, then LC_ALL, LC_MESSAGES or LANG.
  env.languages = QLocale::system().uiLanguages();
  return env;
}

std::filesystem::path userDataDir() {
  const std::filesystem::path dataHome = userFolders(processEnvironment(), homeOfUser(::geteuid())).dataHome;
  return dataHome.empty() ? dataHome : dataHome / gameSubfolder();
}

App::App(Environment env, PlayerProfile& profile)
    : env_(std::move(env)),
      profile_(profile),
      settings_(profile.settings()),
      ini_(profile.ini()),
      game_(&profile.moveLog()) {}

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

std::filesystem::path App::dataFile(const char* name) const {
  return env_.dataDir.empty() ? env_.dataDir : env_.dataDir / name;
}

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

template <class F>
void App::visit(FlowWindow window, F&& f) {
  switch (window) {
    case FlowWindow::None: return;
    case FlowWindow::Title: f(title_); return;
    case FlowWindow::Nameme: f(nameme_); return;
    case FlowWindow::Menu: f(menu_); return;
    case FlowWindow::Board: f(main_); return;
    case FlowWindow::Options: f(options_); return;
    case FlowWindow::Hiscore: f(hiscore_); return;
    case FlowWindow::Help: f(help_); return;
    case FlowWindow::About: f(about_); return;
    case FlowWindow::Message: f(message_); return;
    case FlowWindow::Busted: f(busted_); return;
  }
}

QWidget* App::widget(FlowWindow window) {
  QWidget* found = nullptr;
  visit(window, [&found](auto& pointer) { found = pointer; });
  return found;
}

void App::transit(FlowEvent event, const std::function<void()>& own) {
  for (const Effect& step : transitionOf(event).effects) {
    switch (step.what) {
      case Do::Show: {
        QWidget* over = widget(step.over);
        visit(step.window, [this, over](auto& pointer) { show(pointer, over); });
        break;
      }
      case Do::Hide:
        if (QWidget* w = widget(step.window)) w->hide();
        break;
      case Do::Enable:
      case Do::Disable:
        if (QWidget* w = widget(step.window)) w->setEnabled(step.what == Do::Enable);
        break;
      case Do::Unload:
        if (step.window == FlowWindow::Board)
          unloadBoard();
        else
          visit(step.window, [this](auto& pointer) { unload(pointer); });
        break;
      case Do::Own:
        if (own) own();
        break;
    }
  }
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
  nothingSaved_ = profile_.nothingSaved();
  if (nothingSaved_) std::fprintf(stderr, "%s\n", qPrintable(nothingSavedLine(profile_.places())));
  profile_.read();
  transit(FlowEvent::Start);
}

void App::splashDone() { transit(FlowEvent::SplashDone); }

void App::nameClosed() {
  if (!renaming_) {
    endProgram();
    return;
  }
  renaming_ = false;
  transit(FlowEvent::NameLeft);
}

void App::nameEntered(const QString& text) {
  transit(std::exchange(renaming_, false) ? FlowEvent::Renamed : FlowEvent::NameEntered, [this, &text] {
    const std::string name = setplayername(ini_, settings_, text.toStdString(), tr("Player").toStdString());
    reportUnwritten(tr("the name will not be saved"));
    if (nameme_) nameme_->showName(QString::fromStdString(name));
  });
}

QString App::proposedName() {
  // The English default the core keeps is proposed in the player's language; a name the player
  // chose is theirs in every language.
  if (settings_.playername == kProposedName) return tr("Player");
  return QString::fromStdString(settings_.playername);
}

void App::startChosen(int hole) {
  transit(FlowEvent::StartChosen, [this, hole] { game_.setStarthole(hole); });
}

void App::restart() {
  const Step step = game_.newgame();
  if (main_) main_->showStep(step);
}

void App::openBestTimes() { transit(FlowEvent::OpenBestTimes); }

void App::openOptions() { transit(FlowEvent::OpenOptions); }

void App::openHelp() { transit(FlowEvent::OpenHelp); }

void App::askQuit() { transit(FlowEvent::AskQuit); }

void App::boardCloseRequested() {
  if (main_ && main_->isEnabled())
    askQuit();
  else
    raiseCurrentWindow(*this);
}

void App::quitYes() {
  transit(FlowEvent::QuitYes, [this] { endProgram(); });
}

void App::endProgram() {
  transit(FlowEvent::EndProgram, [this] { emit ended(); });
}

void App::quitNo() { transit(FlowEvent::QuitNo); }

void App::stuckYes() {
  transit(FlowEvent::StuckAnswered, [this] {
    const Step step = game_.stuckYes();
    if (main_) main_->showStep(step);
  });
}

void App::stuckNo() {
  transit(FlowEvent::StuckAnswered, [this] { game_.stuckNo(); });
}

void App::helpClosed() { transit(FlowEvent::HelpClosed); }

void App::bestTimesClosed() { transit(FlowEvent::BestTimesClosed); }

void App::clearBestTimes() {
  if (!clearbesttimes(ini_)) reportUnwritten(tr("the best times were not cleared"));
  // An empty table when the file kept its times would be a lie.
  if (hiscore_) hiscore_->showFile();
}

void App::optionsClosed() {
  transit(FlowEvent::OptionsClosed, [this] {
    profile_.keepSettings();
    writesettings(ini_, settings_);
    reportUnwritten(tr("the settings will not be saved"));
  });
}

void App::openAbout() { transit(FlowEvent::OpenAbout); }

void App::chooseNewStart() {
  const QString text = tr("This will reset your current game.\n\nContinue?");
  if (!env_.dialogs->askYesNo(options_, QString::fromUtf8(catalogue::kTitle), text)) return;
  transit(FlowEvent::NewStart, [this] { profile_.dropUnkept(); });
}

void App::changeName() {
  transit(FlowEvent::ChangeName, [this] { renaming_ = true; });
}

void App::aboutClosed() { transit(FlowEvent::AboutClosed); }

void raiseCurrentWindow(const App& app) {
  QWidget* top = QApplication::activeModalWidget();
  if (!top) {
    // The order in which the flow lays them over each other.
    const std::initializer_list<QWidget*> windows{app.nameme(), app.message(), app.busted(), app.help(), app.about(),
                                                  app.hiscore(), app.options(), app.menu(), app.board(), app.title()};
    for (QWidget* window : windows)
      if (window && window->isVisible()) {
        top = window;
        break;
      }
  }
  if (!top) return;
  top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
  top->raise();
  top->activateWindow();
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
