// SPDX-License-Identifier: GPL-3.0-or-later
// The program: its state, its ten windows, and the flow between them.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "game/game.h"
#include "layout/windownames.h"
#include "store/inimod.h"
#include "store/places.h"
#include "store/playerprofile.h"
#include "store/settings.h"
#include "ui/platform/wavemixer.h"

namespace trelk {

class About;
class Busted;
class Help;
class Hiscore;
class Main;
class Menu;
class Message;
class Nameme;
class Newstart;
class Nohelp;
class Nowin;
class Options;
class Title;

class ActionLabel;
class PictureWindow;
struct ActionRow;

// The windows, by the one table of their names, and the events of the flow, as ui/app.cpp's
// table of transitions names them.
using FlowWindow = layout::Window;
enum class FlowEvent : int;

// What the program takes from the world besides the player's files (PlayerProfile); tests
// pass their own.
struct Environment {
  std::filesystem::path dataDir;     // the wave files and the help files; "" for none
  std::filesystem::path libraryDir;  // the sound library's folder; "" when none may be loaded
  std::function<int()> timeOfDay;  // seconds since midnight
  std::function<QString()> today;  // the locale's short date
  std::function<std::unique_ptr<WaveMixer>()> makeMixer;
  int splashMs = 5000;
  // The small windows over the board are its transients: where the program cannot place its
  // windows (native Wayland), the compositor then puts them over it.
  bool transientDialogs = false;
  QString contact = QStringLiteral("trelk@tamblo.example");  // shown when help.rtf is missing
  // The player's languages, best first, as the desktop gives them ("de-DE", "fr_CA", "en").
  QStringList languages;
};

// The real clock, calendar, sound and platform, with the game's own folders.
Environment systemEnvironment(const GameFolders& folders);

struct Places;
// The line said on stderr when the player's files can be written nowhere, in the player's
// language: each directory tried and why it failed.
QString nothingSavedLine(const Places& places);

// The game's folder in the player's data folder (userFolders: $XDG_DATA_HOME/TAMBLO/trelk,
// relative paths ignored), where the player's files go when the program's own folder may not
// hold them: the PlayerProfile's `userDataDir`. "" when the player has no data folder.
std::filesystem::path userDataDir();

// What to put in QT_QPA_PLATFORM before the QApplication is made. The windows centre themselves
// and are dragged and widened in place, which needs window positions, which X11 gives and
// Wayland does not: with an X display there (XWayland too) and no platform chosen
// (`chosen`, the variable's own value), X11 first and Wayland if X11 fails; else empty, Qt's
// own choice. A -platform argument still wins, as Qt reads it over the variable.
QByteArray preferredPlatform(const QByteArray& chosen, const QByteArray& display);

class App : public QObject {
  Q_OBJECT
 public:
  // `profile`, made before the App, outlives it.
  App(Environment env, PlayerProfile& profile);
  ~App() override;

  // Program start: says once on stderr when nothing can be saved, reads the player's settings
  // and name (PlayerProfile::read), then the splash window.
  void start();

  const Environment& env() const { return env_; }
  const PlayerProfile& profile() const { return profile_; }
  Settings& settings() { return settings_; }
  IniMod& ini() { return ini_; }
  Game& game() { return game_; }
  // A file of the game's data, such as "sound1.wav"; "" when there is no data folder.
  std::filesystem::path dataFile(const char* name) const;
  // The name window is up for a new name from the options window.
  bool renaming() const { return renaming_; }

  // The loaded windows, null when a window is not loaded.
  Title* title() const;
  Nameme* nameme() const;
  Menu* menu() const;
  Main* board() const;
  Options* options() const;
  Hiscore* hiscore() const;
  Help* help() const;
  About* about() const;
  Message* message() const;
  Busted* busted() const;
  Nowin* nowin() const;
  Newstart* newstart() const;
  Nohelp* nohelp() const;

  // The flow, one handler per event. A close request from the desktop counts as the window's
  // own way out: the board's as "exit" and the options' as "Close" (or, while a box is up over
  // them, brings that box to the front), a box's as its "Close", "No", "OK" or back, the name
  // window's while renaming as leaving the name as it was; the splash, name and
  // start-position windows end the program.
  void splashDone();
  void nameEntered(const QString& text);
  void nameClosed();
  void startChosen(int hole);
  void restart();
  void openBestTimes();
  void openOptions();
  // Loads the help window with the board disabled, then shows it, or first the missing-help
  // box when its file could not be shown.
  void openHelp();
  void helpMissingSeen();
  void askQuit();
  void boardCloseRequested();
  void optionsCloseRequested();
  void quitYes();
  void quitNo();
  void stuckYes();
  void stuckNo();
  // A hint found no win: the board is disabled under the no-win message until its OK.
  void noWin();
  void noWinSeen();
  void helpClosed();
  void bestTimesClosed();
  void clearBestTimes();
  void optionsClosed();
  void openAbout();
  // Asks before a new start position, over the disabled options window; Yes loses the game
  // for the start-position window.
  void chooseNewStart();
  void newStartYes();
  void newStartNo();
  void changeName();
  void aboutClosed();
  // Every window goes and ended() is emitted; nothing is written.
  void endProgram();
  // The board window has drawn `step`, which ended the game: won, the move log is written,
  // the board unloads, the time is filed and the best times show with its rank in bold; stuck,
  // the offer shows, the move log is written and the board is disabled.
  void gameEnded(const Step& step);

 signals:
  // "Quit?" was answered Yes: every window is gone and the program should end.
  void ended();

 private:
  // Does to the windows what the table of transitions says `event` does, in its order; the
  // handler's own work `own[n]` comes where the row marks its part n.
  void transit(FlowEvent event, std::initializer_list<std::function<void()>> own = {});
  // Calls `f` with the pointer of `window`.
  template <class F>
  void visit(FlowWindow window, F&& f);
  QWidget* widget(FlowWindow window);
  // Loads the window when it is not loaded; one loaded over `over` becomes its transient where
  // Environment::transientDialogs says so.
  template <class W>
  W* load(QPointer<W>& window, QWidget* over = nullptr);
  // Shows the window, loading it first when it is not loaded.
  template <class W>
  W* show(QPointer<W>& window, QWidget* over = nullptr);
  template <class W>
  void unload(QPointer<W>& window);
  void unloadBoard();
  // Says on stderr, in one line, that `what` failed and why, when the settings file could not
  // be written; the same line is not said twice in a row.
  void reportUnwritten(const QString& what);

  // Files the won game's time when it has one; returns its rank, 0 for none.
  int fileBestTime();

  Environment env_;
  PlayerProfile& profile_;
  Settings& settings_;  // the profile's
  IniMod& ini_;         // the profile's
  Game game_;
  bool renaming_ = false;
  std::string reported_;  // the last line reportUnwritten said
  bool nothingSaved_ = false;  // the start said that nothing can be saved

  QPointer<Title> title_;
  QPointer<Nameme> nameme_;
  QPointer<Menu> menu_;
  QPointer<Main> main_;
  QPointer<Options> options_;
  QPointer<Hiscore> hiscore_;
  QPointer<Help> help_;
  QPointer<About> about_;
  QPointer<Message> message_;
  QPointer<Busted> busted_;
  QPointer<Nowin> nowin_;
  QPointer<Newstart> newstart_;
  QPointer<Nohelp> nohelp_;
};

// Brings the window the player sees on top to the front, out of the taskbar if minimised: the
// one of the windows that lies over the others.
void raiseCurrentWindow(const App& app);

// A window's action labels whose clicks go straight to the flow; returns them in order.
struct FlowAction {
  const ActionRow& row;
  void (App::*handler)();
};
std::vector<ActionLabel*> addFlowActions(PictureWindow& window, App& app, std::initializer_list<FlowAction> actions);

}  // namespace trelk
