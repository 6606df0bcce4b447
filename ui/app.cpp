// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app.h"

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
#include <optional>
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
#include "ui/newstart.h"
#include "ui/nohelp.h"
#include "ui/nowin.h"
#include "ui/options.h"
#include "ui/widgets/picturewindow.h"
#include "ui/platform/singleinstance.h"
#include "ui/title.h"
#include "ui/platform/trace.h"

namespace trelk {

// Drives every window of the program from one table, in which each FlowEvent has a row of effects:
// load, show, hide, enable, disable, unload, raise the top window, or run the handler's own work.
// transit() applies a row's effects in order. The public handlers, such as nameEntered or
// gameEnded, call transit with lambdas for their own work, and the row places each lambda by its
// part index among the window steps. Windows live in QPointer fields: each is created on its first
// load, and unloading clears the pointer and deletes the window later, so a handler may unload the
// window whose click it is handling. Free helpers pick the platform, word the unwritable-folders
// line, build the system environment and wire action labels to handlers.
enum class FlowEvent : int {
  Start, SplashDone, NameEntered, Renamed, NameLeft, StartChosen, Restart, OpenBestTimes, OpenOptions, OpenHelp,
  HelpFound, HelpMissing, HelpMissingSeen, AskQuit, CloseUnderBox, QuitYes, QuitNo, Won, Stuck, StuckAnswered, NoWin,
  NoWinSeen, HelpClosed, BestTimesClosed, ClearBestTimes, OptionsClosed, OpenAbout, AskNewStart, NewStartNo, NewStart,
  ChangeName, AboutClosed, EndProgram,
};

namespace {

// The kinds of step a row can hold: Load and Show may name a window to lie over, and Own names a
// part index into the handler's works.
enum class Do { Load, Show, Hide, Enable, Disable, Unload, RaiseTop, Own };

// One step of a row. Fields its kind does not use stay at their defaults: window is ignored by
// RaiseTop and Own, and over only matters to Load and Show.
struct Effect {
  Do what;
  FlowWindow window{};
  std::optional<FlowWindow> over{};  // Load, Show: the window it is loaded over
  std::size_t part = 0;              // Own: which of the handler's works
};

// Loads a window without showing it: its load tells the handler what to show next.
constexpr Effect load(FlowWindow window, std::optional<FlowWindow> over = {}) { return {Do::Load, window, over}; }
// Loads the window if needed, then shows, raises and activates it, even when it was already up.
constexpr Effect show(FlowWindow window, std::optional<FlowWindow> over = {}) { return {Do::Show, window, over}; }
constexpr Effect hide(FlowWindow window) { return {Do::Hide, window}; }
constexpr Effect enable(FlowWindow window) { return {Do::Enable, window}; }
constexpr Effect disable(FlowWindow window) { return {Do::Disable, window}; }
// The board's unload closes its game first.
constexpr Effect unload(FlowWindow window) { return {Do::Unload, window}; }
// The window that lies over the others comes to the front (raiseCurrentWindow).
constexpr Effect kRaiseTop{Do::RaiseTop};
// Where the handler's own work (the game, the settings file, the move log) comes; a row with
// more than one names each by its part.
constexpr Effect own(std::size_t part) { return {Do::Own, {}, {}, part}; }
// Part 0, the only part in rows with a single piece of handler work; Won places parts 0, 1 and 2
// between its window steps.
constexpr Effect kOwn = own(0);

// A row of the table: the event, and the effects transit applies in order.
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
    {E::StartChosen,     {kOwn, show(W::Main), hide(W::Menu), unload(W::Menu)}},
    // A new game on the board as it stands.
    {E::Restart,         {kOwn}},
    {E::OpenBestTimes,   {show(W::Hiscore), hide(W::Main)}},
    {E::OpenOptions,     {show(W::Options), hide(W::Main)}},
    // The help's file is read by its load; what it found decides which of the next two follows.
    {E::OpenHelp,        {load(W::Help, W::Main), disable(W::Main)}},
    {E::HelpFound,       {show(W::Help)}},
    {E::HelpMissing,     {show(W::Nohelp, W::Main)}},
    {E::HelpMissingSeen, {hide(W::Nohelp), unload(W::Nohelp), show(W::Help)}},
    {E::AskQuit,         {show(W::Message, W::Main), disable(W::Main)}},
    // A close request from the desktop on a window a box lies over, disabled under it.
    {E::CloseUnderBox,   {kRaiseTop}},
    {E::QuitYes,         {hide(W::Message), kOwn}},
    {E::QuitNo,          {hide(W::Message), enable(W::Main), unload(W::Message)}},
    // The board has drawn the winning jump: the move log, then the time filed while the board
    // goes, then its rank in bold on the best times.
    {E::Won,             {own(0), unload(W::Main), own(1), show(W::Hiscore), own(2)}},
    // The board has drawn the jump that left no move: the offer, the move log, the board
    // disabled until the offer's answer.
    {E::Stuck,           {show(W::Busted, W::Main), kOwn, disable(W::Main)}},
    {E::StuckAnswered,   {hide(W::Busted), kOwn, enable(W::Main), unload(W::Busted)}},
    {E::NoWin,           {show(W::Nowin, W::Main), disable(W::Main)}},
    {E::NoWinSeen,       {hide(W::Nowin), enable(W::Main), unload(W::Nowin)}},
    {E::HelpClosed,      {hide(W::Help), enable(W::Main), unload(W::Help)}},
    {E::BestTimesClosed, {show(W::Main), hide(W::Hiscore), unload(W::Hiscore)}},
    {E::ClearBestTimes,  {kOwn}},
    {E::OptionsClosed,   {kOwn, hide(W::Options), show(W::Main), unload(W::Options)}},
    {E::OpenAbout,       {show(W::About), hide(W::Options), hide(W::Main)}},
    {E::AskNewStart,     {show(W::Newstart, W::Options), disable(W::Options)}},
    {E::NewStartNo,      {hide(W::Newstart), enable(W::Options), unload(W::Newstart)}},
    // The options' changes are dropped with the board.
    {E::NewStart,        {hide(W::Newstart), unload(W::Newstart), show(W::Menu), hide(W::Options), hide(W::Main),
                          unload(W::Main), unload(W::Options), kOwn}},
    {E::ChangeName,      {kOwn, show(W::Nameme, W::Options)}},
    {E::AboutClosed,     {show(W::Options), hide(W::About), unload(W::About)}},
    {E::EndProgram,      {unload(W::Message), unload(W::Busted), unload(W::Nowin), unload(W::Newstart),
                          unload(W::Nohelp), unload(W::Title), unload(W::Nameme), unload(W::Menu), unload(W::Main),
                          unload(W::Options), unload(W::Hiscore), unload(W::Help), unload(W::About), kOwn}},
};

// A linear search, where the first row with the event wins. An event with no row aborts the
// program instead of silently doing nothing.
const Transition& transitionOf(FlowEvent event) {
  for (const Transition& transition : kTransitions)
    if (transition.event == event) return transition;
  std::abort();  // every event has its row
}

}  // namespace

// Empty means leave it to Qt: this happens when a platform is already chosen or there is no X
// display. For example, an empty chosen with display ":0" gives "xcb;wayland", while a chosen
// "wayland" gives empty whatever the display.
QByteArray preferredPlatform(const QByteArray& chosen, const QByteArray& display) {
  if (!chosen.isEmpty() || display.isEmpty()) return {};
  return QByteArrayLiteral("xcb;wayland");
}

// Each unwritable directory becomes "dir (reason)". kNotPrivate has its own wording; any other
// error number gets its strerror text in the local encoding. The entries are joined so that two
// folders read "cannot write in A (…) nor in B (…)".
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
  env.makeMixer = [library = folders.library] { return makeWaveMixer(library); };
  // Matched by prefix, so any platform name beginning with "wayland" turns transient dialogs on.
  env.transientDialogs = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
  // LANGUAGE first, then LC_ALL, LC_MESSAGES or LANG.
  env.languages = QLocale::system().uiLanguages();
  return env;
}

// The effective user's home and the process environment choose the data home. An empty data home
// is returned as is, so callers get "" rather than a bare relative subfolder.
std::filesystem::path userDataDir() {
  const std::filesystem::path dataHome = userFolders(processEnvironment(), homeOfUser(::geteuid())).dataHome;
  return dataHome.empty() ? dataHome : dataHome / gameSubfolder();
}

// settings_ and ini_ refer into the profile, which must outlive the App; the game is given the
// address of the profile's move log.
App::App(Environment env, PlayerProfile& profile)
    : env_(std::move(env)),
      profile_(profile),
      settings_(profile.settings()),
      ini_(profile.ini()),
      game_(&profile.moveLog()) {}

// unload clears a pointer before calling deleteLater, and QPointer reads null once its window is
// destroyed. So only windows still loaded are deleted here, and none is deleted twice.
App::~App() {
  for (QWidget* w : std::initializer_list<QWidget*>{title_, nameme_, menu_, main_, options_, hiscore_, help_, about_,
                                                     message_, busted_, nowin_, newstart_, nohelp_})
    delete w;
}

// Raw pointers taken from the QPointers: null when the window is not loaded or is already
// destroyed.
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
Nowin* App::nowin() const { return nowin_; }
Newstart* App::newstart() const { return newstart_; }
Nohelp* App::nohelp() const { return nohelp_; }

// An empty data folder gives an empty path, never a bare name relative to the working directory;
// "data" and "sound1.wav" give "data/sound1.wav".
std::filesystem::path App::dataFile(const char* name) const {
  return env_.dataDir.empty() ? env_.dataDir : env_.dataDir / name;
}

// Creates the window only when the pointer is null, so loading a window twice keeps the same one
// and does not run its load() again.
template <class W>
W* App::load(QPointer<W>& window, QWidget* over) {
  if (!window) {
    window = new W(*this);
    // winId() makes the widget native so that windowHandle() exists. The transient link is made
    // only when the window it lies over is visible.
    if (env_.transientDialogs && over && over->isVisible()) {
      window->winId();
      window->windowHandle()->setTransientParent(over->windowHandle());
    }
    // The window's own load comes last, once it is built and linked. OpenHelp relies on this: the
    // help file is read before HelpFound or HelpMissing is chosen.
    window->load();
  }
  return window;
}

// `over` only takes effect when the window is created here; an already loaded window is just
// shown, raised and activated again.
template <class W>
W* App::show(QPointer<W>& window, QWidget* over) {
  load(window, over);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

// A null or already destroyed window is skipped, so unloading twice does no harm.
template <class W>
void App::unload(QPointer<W>& window) {
  if (!window) return;
  W* w = window;
  // The pointer is cleared before the hide, so the window reads as not loaded at once, although
  // its deletion waits for the event loop.
  window = nullptr;
  w->hide();
  w->deleteLater();  // it may be the window whose click is being handled
}

// The game closes its board only while a board window is loaded. transit sends every Unload of
// Main here.
void App::unloadBoard() {
  if (main_) game_.closeBoard();
  unload(main_);
}

// Passes the QPointer field itself by reference, so f can load, show or unload it in place.
template <class F>
void App::visit(FlowWindow window, F&& f) {
  switch (window) {
    case FlowWindow::Title: f(title_); return;
    case FlowWindow::Nameme: f(nameme_); return;
    case FlowWindow::Menu: f(menu_); return;
    case FlowWindow::Main: f(main_); return;
    case FlowWindow::Options: f(options_); return;
    case FlowWindow::Hiscore: f(hiscore_); return;
    case FlowWindow::Help: f(help_); return;
    case FlowWindow::About: f(about_); return;
    case FlowWindow::Message: f(message_); return;
    case FlowWindow::Busted: f(busted_); return;
    case FlowWindow::Nowin: f(nowin_); return;
    case FlowWindow::Newstart: f(newstart_); return;
    case FlowWindow::Nohelp: f(nohelp_); return;
  }
}

// Null when the window is not loaded, which makes Hide, Enable and Disable steps on such a window
// do nothing.
QWidget* App::widget(FlowWindow window) {
  QWidget* found = nullptr;
  visit(window, [&found](auto& pointer) { found = pointer; });
  return found;
}

// A part with no matching work, or an empty std::function, is skipped. A row with kOwn that is
// given no works therefore runs only its window steps.
void App::transit(FlowEvent event, std::initializer_list<std::function<void()>> own) {
  for (const Effect& step : transitionOf(event).effects) {
    switch (step.what) {
      case Do::Load:
      case Do::Show: {
        // The window to lie over is looked up at this step, so Show over a window that is not
        // loaded gets null and is made no one's transient.
        QWidget* over = step.over ? widget(*step.over) : nullptr;
        if (step.what == Do::Load)
          visit(step.window, [this, over](auto& pointer) { load(pointer, over); });
        else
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
        // The board's unload goes through unloadBoard, so its game is closed first.
        if (step.window == FlowWindow::Main)
          unloadBoard();
        else
          visit(step.window, [this](auto& pointer) { unload(pointer); });
        break;
      case Do::RaiseTop:
        raiseCurrentWindow(*this);
        break;
      case Do::Own:
        if (step.part < own.size() && own.begin()[step.part]) own.begin()[step.part]();
        break;
    }
  }
}

// An empty problem means the write went through. Otherwise the line is compared with the last one
// said: two failing writes in a row with the same message print once, and a different message in
// between lets it print again.
void App::reportUnwritten(const QString& what) {
  const std::string why = ini_.takeProblem();
  // Told at the start that nothing will be saved, the player needs no word of each write.
  if (why.empty() || nothingSaved_) return;
  std::string line = tr("trelk: %1: %2").arg(what, QString::fromStdString(why)).toStdString();
  if (line == reported_) return;
  std::fprintf(stderr, "%s\n", line.c_str());
  reported_ = std::move(line);
}

// nothingSaved_ is set before the settings are read, and once true it silences reportUnwritten for
// the whole run. The splash comes last.
void App::start() {
  nothingSaved_ = profile_.nothingSaved();
  if (nothingSaved_) std::fprintf(stderr, "%s\n", qPrintable(nothingSavedLine(profile_.places())));
  profile_.read();
  transit(FlowEvent::Start);
}

void App::splashDone() { transit(FlowEvent::SplashDone); }

// At program start, closing the name window ends the program. While renaming, closing it keeps the
// old name and clears renaming_ before returning to the options window.
void App::nameClosed() {
  if (!renaming_) {
    endProgram();
    return;
  }
  renaming_ = false;
  transit(FlowEvent::NameLeft);
}

// std::exchange reads and clears renaming_ in one step. Renamed leads back to options; NameEntered
// leads on to the menu. kOwn comes first in both rows, so nameme_ is still loaded when the stored
// name is shown. `text` is captured by reference, which holds because transit runs the work before
// it returns.
void App::nameEntered(const QString& text) {
  transit(std::exchange(renaming_, false) ? FlowEvent::Renamed : FlowEvent::NameEntered, {[this, &text] {
            const std::string name = setplayername(ini_, settings_, text.toStdString());
            reportUnwritten(tr("the name will not be saved"));
            if (nameme_) nameme_->showName(QString::fromStdString(name));
          }});
}

// kOwn leads the row, so the start hole is set before the board window is made.
void App::startChosen(int hole) {
  transit(FlowEvent::StartChosen, {[this, hole] { game_.setStarthole(hole); }});
}

// The new game's first step is drawn only while the board is loaded.
void App::restart() {
  transit(FlowEvent::Restart, {[this] {
            const Step step = game_.newgame();
            if (main_) main_->showStep(step);
          }});
}

void App::openBestTimes() { transit(FlowEvent::OpenBestTimes); }

void App::openOptions() { transit(FlowEvent::OpenOptions); }

// Two transitions in a row. OpenHelp loads the help window, whose load reads its file; found()
// then picks the next row. A null help_ counts as missing.
void App::openHelp() {
  transit(FlowEvent::OpenHelp);
  transit(help_ && help_->found() ? FlowEvent::HelpFound : FlowEvent::HelpMissing);
}

void App::helpMissingSeen() { transit(FlowEvent::HelpMissingSeen); }

void App::askQuit() { transit(FlowEvent::AskQuit); }

// A disabled board means a box lies over it, so the close request raises that box instead of
// asking to quit. A board that is not loaded takes the same path.
void App::boardCloseRequested() { transit(main_ && main_->isEnabled() ? FlowEvent::AskQuit : FlowEvent::CloseUnderBox); }

// The same rule for the options window: if it is enabled, the request acts as its Close; otherwise
// the box over it is raised.
void App::optionsCloseRequested() {
  if (options_ && options_->isEnabled())
    optionsClosed();
  else
    transit(FlowEvent::CloseUnderBox);
}

// The work runs endProgram after the message is hidden, which unloads every window and emits
// ended().
void App::quitYes() {
  transit(FlowEvent::QuitYes, {[this] { endProgram(); }});
}

// Unload steps skip windows that are not loaded. ended() is emitted last, after every window has
// been unloaded.
void App::endProgram() {
  transit(FlowEvent::EndProgram, {[this] { emit ended(); }});
}

void App::quitNo() { transit(FlowEvent::QuitNo); }

// Both answers share StuckAnswered. Yes also asks the game for a new start and draws that step on
// the board while it is loaded.
void App::stuckYes() {
  transit(FlowEvent::StuckAnswered, {[this] {
            const Step step = game_.stuckYes();
            if (main_) main_->showStep(step);
          }});
}

void App::stuckNo() {
  transit(FlowEvent::StuckAnswered, {[this] { game_.stuckNo(); }});
}

void App::noWin() { transit(FlowEvent::NoWin); }

void App::noWinSeen() { transit(FlowEvent::NoWinSeen); }

void App::helpClosed() { transit(FlowEvent::HelpClosed); }

void App::bestTimesClosed() { transit(FlowEvent::BestTimesClosed); }

// A failed clear is reported, and the table is redrawn from the file in either case.
void App::clearBestTimes() {
  transit(FlowEvent::ClearBestTimes, {[this] {
            if (!clearbesttimes(ini_)) reportUnwritten(tr("the best times were not cleared"));
            // An empty table when the file kept its times would be a lie.
            if (hiscore_) hiscore_->showFile();
          }});
}

// The work runs before the options window goes: the settings are kept, then written, and a failed
// write is said on stderr.
void App::optionsClosed() {
  transit(FlowEvent::OptionsClosed, {[this] {
            profile_.keepSettings();
            writesettings(ini_, settings_);
            reportUnwritten(tr("the settings will not be saved"));
          }});
}

void App::openAbout() { transit(FlowEvent::OpenAbout); }

void App::chooseNewStart() { transit(FlowEvent::AskNewStart); }

// dropUnkept runs last in the NewStart row, after the board and options windows have been
// unloaded.
void App::newStartYes() {
  transit(FlowEvent::NewStart, {[this] { profile_.dropUnkept(); }});
}

void App::newStartNo() { transit(FlowEvent::NewStartNo); }

// kOwn comes before the show, so renaming() is already true when the name window loads.
void App::changeName() {
  transit(FlowEvent::ChangeName, {[this] { renaming_ = true; }});
}

void App::aboutClosed() { transit(FlowEvent::AboutClosed); }

// The first visible window in this list counts as the top one, boxes before the windows they lie
// over. With the message box up over the board, the message wins. Only the minimised bit is
// cleared, so a maximised state is kept.
void raiseCurrentWindow(const App& app) {
  // The order in which the flow lays them over each other.
  const std::initializer_list<QWidget*> windows{app.nameme(), app.nohelp(), app.newstart(), app.nowin(),
                                                app.message(), app.busted(), app.help(), app.about(),
                                                app.hiscore(), app.options(), app.menu(), app.board(),
                                                app.title()};
  QWidget* top = nullptr;
  for (QWidget* window : windows)
    if (window && window->isVisible()) {
      top = window;
      break;
    }
  if (!top) return;
  top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
  top->raise();
  top->activateWindow();
}

// One label per action, added in the given order, each click connected to its member handler on
// app. The labels returned match the actions index for index.
std::vector<ActionLabel*> addFlowActions(PictureWindow& window, App& app, std::initializer_list<FlowAction> actions) {
  std::vector<ActionLabel*> labels;
  for (const FlowAction& action : actions) {
    labels.push_back(window.addAction(action.row));
    QObject::connect(labels.back(), &ActionLabel::clicked, &app, action.handler);
  }
  return labels;
}

// ---- how a game ends ---------------------------------------------------

void App::gameEnded(const Step& step) {
  // Steps that did not end the game return here, so the board may pass any step.
  if (!step.end) return;
  // The move log is written only when the step carries one.
  const auto writeLog = [this, &step] {
    if (step.log) game_.writemoves(*step.log);
  };
  // A stuck game shows the offer and writes the log, leaving the board loaded but disabled.
  if (*step.end == GameOutcome::Stuck) {
    transit(FlowEvent::Stuck, {writeLog});
    return;
  }
  // rank is shared by reference between parts 1 and 2. Part 1 files the time; part 2 runs after
  // the best times window is shown. A rank of 3 bolds the third entry, and 0 changes nothing.
  int rank = 0;
  transit(FlowEvent::Won, {writeLog, [this, &rank] { rank = fileBestTime(); },
                           [this, &rank] {
                             if (rank > 0 && hiscore_) hiscore_->setBold(rank);
                           }});
}

// An empty elapsed time means the game was untimed, and nothing is filed. Otherwise the time is
// saved with the player's name and today's date, and a failed write is reported.
int App::fileBestTime() {
  const std::string& elapsed = game_.clock().elapsed;
  trace(elapsed.empty() ? "won untimed" : "won timed");
  if (elapsed.empty()) return 0;
  const int rank = savebesttime(ini_, elapsed, settings_.playername, env_.today().toStdString());
  reportUnwritten(tr("the best time will not be saved"));
  return rank;
}

}  // namespace trelk
