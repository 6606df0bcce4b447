// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in a temp directory, with a controlled clock and recorded sounds.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "tests/row_name.h"
#include "tests/temp_dir.h"
#include "ui/about.h"
#include "ui/app.h"
#include "ui/busted.h"
#include "ui/widgets/clickspot.h"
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
#include "ui/title.h"

namespace trelk::test {

struct Recorded {
  std::vector<std::string> events;
};

class FakeMixer : public WaveMixer {
 public:
  explicit FakeMixer(Recorded& log) : log_(log) {}
  // Logged by the cue's name in the catalogue: "load select sound1.wav", "play select".
  void load(catalogue::Cue cue, const std::filesystem::path& path) override {
    log_.events.push_back("load " + nameOf(cue) + " " + path.filename().string());
  }
  void play(catalogue::Cue cue) override { log_.events.push_back("play " + nameOf(cue)); }
  static std::string nameOf(catalogue::Cue cue) {
    const std::size_t at = catalogue::cueIndex(cue);
    return at < catalogue::kCues.size() ? catalogue::kCues[at].name : "none";
  }

 private:
  Recorded& log_;
};

class GuiTest : public testing::Test {
 public:
  TempDir dir;
  Recorded sounds;
  int now = 36000;  // ten in the morning
  QStringList languages;  // the player's, best first; none: English
  std::unique_ptr<PlayerProfile> profile;  // outlives `app`, as in trelk.cpp
  std::unique_ptr<App> app;

  void SetUp() override { makeApp(); }
  void TearDown() override {
    app.reset();
    flush();
    profile.reset();
  }

  void makeApp(int splashMs = 5000) {
    app.reset();
    flush();
    profile = std::make_unique<PlayerProfile>(dir.path(), dir.path());
    Environment env;
    env.dataDir = dir.path();
    env.libraryDir = dir.path();
    env.timeOfDay = [this] { return now; };
    env.today = [] { return QStringLiteral("13/12/2026"); };
    env.makeMixer = [this] { return std::make_unique<FakeMixer>(sounds); };
    env.splashMs = splashMs;
    env.languages = languages;
    app = std::make_unique<App>(env, *profile);
  }

  // Lets deleted windows go and queued events run.
  static void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  // Waits, handling events, until `done` holds or `ms` pass; returns whether it held. The limit
  // only ends a wait that would hang: it is far beyond what a loaded machine needs.
  static bool waitFor(const std::function<bool()>& done, int ms = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
      if (timer.elapsed() > ms) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  static void click(QWidget* widget, QPoint at = {}) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    flush();
  }

  // A double-click as the platform sends it, through the window: Qt turns the second press
  // into a double-click event for the widget.
  static void doubleClick(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::mouseDClick(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), widget->rect().center()));
    flush();
  }

  // A key as the platform sends it: to the control of `window` that has the keyboard, or to the
  // window when none has.
  static void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(window, nullptr);
    QWidget* to = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(to, key, modifiers);
    flush();
  }
  // The objectName of the control of `window` that has the keyboard; empty when the window
  // itself has it or none does.
  static std::string focused(QWidget* window) {
    QWidget* w = window ? window->focusWidget() : nullptr;
    return w && w != window ? w->objectName().toStdString() : std::string();
  }

  template <class T = QWidget>
  static T* child(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  }

  // The visible top-level windows, by name, sorted.
  static std::vector<std::string> visibleWindows() {
    std::vector<std::string> names;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !w->objectName().isEmpty()) names.push_back(w->objectName().toStdString());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Program start, splash, name "Ann", start hole `start`: the board is up.
  void toBoard(int start = 0, const QString& name = QStringLiteral("Ann")) {
    app->start();
    app->splashDone();
    flush();
    auto* text1 = child<QLineEdit>(app->nameme(), "Text1");
    ASSERT_NE(text1, nullptr);
    text1->setText(name);
    QTest::keyClick(text1, Qt::Key_Return);
    flush();
    click(child(app->menu(), QStringLiteral("Label1(%1)").arg(start).toLatin1().constData()));
    ASSERT_NE(app->board(), nullptr);
    sounds.events.clear();
  }

  Main* boardWindow() const { return app->board(); }
  // A position set up on the open board, drawn as the game's step says.
  void setPosition(const Holes& holes) { boardWindow()->showStep(app->game().setPosition(holes)); }
  void clickHole(int hole) { click(app->board()->hole(hole)); }
  void clickLabel(QWidget* window, const char* name) { click(child(window, name)); }
  // On the options window: "Choose new start position", then Yes to its question.
  void chooseNewStart() {
    clickLabel(app->options(), "Label9");
    ASSERT_NE(app->newstart(), nullptr);
    clickLabel(app->newstart(), "Label4");
  }
  // The words of a box's label, its text with the window's title: "Hint|No win from here...".
  static QString boxSays(QWidget* box, const char* label) {
    return box ? box->windowTitle() + "|" + child<QLabel>(box, label)->text() : QString();
  }
};

}  // namespace trelk::test
