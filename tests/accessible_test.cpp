// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows, walked as it walks them: from a window's interface
// down through its children, each control by its name, pressed through its action.
#include <QAccessible>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <map>

#include "tests/gui_fixture.h"
#include "ui/boardmenu.h"

namespace trelk::test {
namespace {

class ScreenReader : public GuiTest {
 public:
  // Every interface under `window`, depth first, with how often each name was found.
  struct Tree {
    std::map<QString, QAccessibleInterface*> byName;
    std::map<QString, int> count;
    QStringList objects;  // the objectNames met
  };
  static Tree walk(QWidget* window) {
    Tree tree;
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
      for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child) continue;
        const QString name = child->text(QAccessible::Name);
        tree.byName[name] = child;
        ++tree.count[name];
        if (child->object()) tree.objects << child->object()->objectName();
        visit(child);
      }
    };
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    EXPECT_NE(root, nullptr);
    if (root) visit(root);
    return tree;
  }

  // The control called `name` in `window`, found by walking.
  static QAccessibleInterface* find(QWidget* window, const QString& name) {
    Tree tree = walk(window);
    auto it = tree.byName.find(name);
    if (it == tree.byName.end()) {
      ADD_FAILURE() << "no control named " << name.toStdString();
      return nullptr;
    }
    return it->second;
  }

  static void press(QWidget* window, const QString& name, const QString& action = QAccessibleActionInterface::pressAction()) {
    QAccessibleInterface* control = find(window, name);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->actionInterface(), nullptr) << name.toStdString();
    ASSERT_TRUE(control->actionInterface()->actionNames().contains(action)) << name.toStdString();
    control->actionInterface()->doAction(action);
    flush();
  }

  // `root` and every interface under it, depth first.
  static std::vector<QAccessibleInterface*> nodes(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> out;
    std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
      out.push_back(node);
      for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) visit(child);
    };
    if (root) visit(root);
    return out;
  }

  // Whether going up from `node` leads to the application, each parent listing the child it
  // was reached from, as a reader walking down would find it.
  static bool reachedFromApplication(QAccessibleInterface* node) {
    for (int depth = 0; node && depth < 20; ++depth) {
      if (node->role() == QAccessible::Application) return true;
      QAccessibleInterface* parent = node->parent();
      if (!parent || parent->indexOfChild(node) < 0) return false;
      node = parent;
    }
    return false;
  }

  // What in the tree of `window`, itself included, says it has the keyboard.
  static QStringList focused(QWidget* window) {
    QStringList out;
    for (QAccessibleInterface* node : nodes(QAccessible::queryAccessibleInterface(window)))
      if (node->state().focused) {
        const QString name = node->text(QAccessible::Name);
        out << (name.isEmpty() ? QStringLiteral("role %1").arg(node->role()) : name);
      }
    return out;
  }

  // A reader hears the window's title once and nothing that is not shown: no caption in its
  // tree says the title again, and no control in it is hidden.
  static void expectSaidOnce(QWidget* window) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    const auto words = [](QString text) {
      while (text.endsWith(u'.') || text.endsWith(u'?')) text.chop(1);
      return text.trimmed().toCaseFolded();
    };
    const QString title = QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name);
    EXPECT_FALSE(title.isEmpty());
    for (QAccessibleInterface* node : nodes(QAccessible::queryAccessibleInterface(window))) {
      const QString name = node->text(QAccessible::Name);
      if (node->object() == window) continue;
      if (node->role() == QAccessible::StaticText || node->role() == QAccessible::Window) {
        EXPECT_NE(words(name), words(title)) << name.toStdString();
      }
      if (auto* w = qobject_cast<QWidget*>(node->object())) {
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString() << " " << name.toStdString();
      }
    }
  }
};

// A control of the board as a reader hears it: its name, its role, and whether it can be pressed.
struct ControlCase {
  const char* name;  // the row's
  const char* heard;
  QAccessible::Role role;
  bool pressable;
};
void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

class BoardControl : public ScreenReader, public testing::WithParamInterface<ControlCase> {};

TEST_P(BoardControl, IsHeardOnceByNameAndRole) {
  const ControlCase& c = GetParam();
  toBoard(3);
  const Tree tree = walk(boardWindow());
  const auto it = tree.byName.find(QString::fromLatin1(c.heard));
  ASSERT_NE(it, tree.byName.end());
  EXPECT_EQ(it->second->role(), c.role);
  EXPECT_EQ(tree.count.at(it->first), 1);
  const bool pressable = it->second->actionInterface() &&
                         it->second->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(pressable, c.pressable);
}

INSTANTIATE_TEST_SUITE_P(Board, BoardControl,
                         testing::Values(ControlCase{"Peg1", "Peg 1", QAccessible::Button, true},
                                         ControlCase{"Hole4", "Hole 4", QAccessible::Button, true},
                                         ControlCase{"Peg15", "Peg 15", QAccessible::Button, true},
                                         ControlCase{"Undo", "undo last move", QAccessible::Button, true},
                                         ControlCase{"Restart", "restart", QAccessible::Button, true},
                                         ControlCase{"BestTimes", "best times", QAccessible::Button, true},
                                         ControlCase{"Options", "options", QAccessible::Button, true},
                                         ControlCase{"Help", "help", QAccessible::Button, true},
                                         ControlCase{"Exit", "exit", QAccessible::Button, true},
                                         ControlCase{"Minimize", "Minimize", QAccessible::Button, true},
                                         ControlCase{"Countdown", "Ready...", QAccessible::StaticText, false},
                                         ControlCase{"Clock", "00:00:00", QAccessible::StaticText, true},
                                         ControlCase{"MoveList", "Moves", QAccessible::List, false}),
                         rowName<ControlCase>);

TEST_F(ScreenReader, BoardHasTheGamesNameFocusableHolesAndNoShadow) {
  toBoard(3);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(boardWindow())->text(QAccessible::Name), "TAMBLO!'s Trelk");
  const Tree tree = walk(boardWindow());
  // The holes take the keyboard's ring, so a reader hears them as focusable.
  for (int i = 0; i < kHoleCount; ++i) {
    QAccessibleInterface* hole = QAccessible::queryAccessibleInterface(boardWindow()->hole(i));
    EXPECT_TRUE(hole->state().focusable) << i;
    EXPECT_TRUE(tree.objects.contains(boardWindow()->hole(i)->objectName())) << i;
  }
  // The black shadow copies and the clock spot on green are not heard at all.
  for (const char* unheard : {"Label13", "Label10", "Label8", "Label6", "Label4", "Label1", "Label11"})
    EXPECT_FALSE(tree.objects.contains(QString::fromLatin1(unheard))) << unheard;
}

TEST_F(ScreenReader, PressingWhatItFindsPlaysUndoesAndReadsTheClock) {
  toBoard(3);
  // Peg 2 jumps over peg 3 into hole 4.
  press(boardWindow(), "Peg 2");
  EXPECT_EQ(app->game().play().selected, 1);
  press(boardWindow(), "Hole 4");
  EXPECT_EQ(app->game().history().movecount, 1);
  Tree tree = walk(boardWindow());
  EXPECT_TRUE(tree.byName.count("Hole 2") && tree.byName.count("Hole 3") && tree.byName.count("Peg 4"));
  EXPECT_EQ(tree.byName.count("Peg 2"), 0u);

  press(boardWindow(), "undo last move");
  EXPECT_EQ(app->game().history().movecount, 0);
  EXPECT_EQ(walk(boardWindow()).byName.count("Peg 2"), 1u);

  // Ready, Set, GO!, then the clock: its name is the time it shows, and a reader is told.
  for (int i = 0; i < 4; ++i) app->game().countdownTick(now += 2);
  now += 42;
  app->game().clockTick(now);
  QWidget* clock = child(boardWindow(), "Timelbl");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(clock)->text(QAccessible::Name), "00:00:42");
  EXPECT_EQ(walk(boardWindow()).byName.count("00:00:42"), 1u);

  // Pressing the clock widens the window as a click does.
  const int width = boardWindow()->width();
  press(boardWindow(), "00:00:42");
  EXPECT_GT(boardWindow()->width(), width);
}

TEST_F(ScreenReader, ExitAsksAndWhileAskingTheBoardTakesNoPress) {
  toBoard(3);
  press(boardWindow(), "exit");
  ASSERT_NE(app->message(), nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(app->message())->text(QAccessible::Name), "Quit?");
  press(boardWindow(), "Peg 2");
  EXPECT_EQ(app->game().play().selected, kNoHole);
  press(app->message(), "No");
  EXPECT_TRUE(boardWindow()->isEnabled());
  press(boardWindow(), "Peg 2");
  EXPECT_EQ(app->game().play().selected, 1);
}

// The boxes of the flow were Qt's message boxes; on the wooden plate a reader still hears each
// by its title, reads its words and presses its answer.
struct BoxCase {
  const char* name;
  QWidget* (*open)(App&);  // on the board
  const char* title;
  const char* words;
  const char* answer;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class ReaderBox : public ScreenReader, public testing::WithParamInterface<BoxCase> {};

TEST_P(ReaderBox, IsNamedReadAndAnsweredByPress) {
  const BoxCase& c = GetParam();
  toBoard(3);
  QWidget* box = c.open(*app);
  flush();
  ASSERT_NE(box, nullptr);
  const QPointer<QWidget> alive = box;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), c.title);
  const Tree tree = walk(box);
  const auto words = tree.byName.find(QString::fromUtf8(c.words));
  ASSERT_NE(words, tree.byName.end());
  EXPECT_EQ(words->second->role(), QAccessible::StaticText);
  expectSaidOnce(box);
  press(box, c.answer);
  EXPECT_TRUE(alive.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ReaderBox,
    testing::Values(
        BoxCase{"NoWin",
                [](App& a) {
                  a.noWin();
                  return static_cast<QWidget*>(a.nowin());
                },
                "Hint", "No win from here. Undo or restart.", "OK"},
        // No help.rtf in the test's folder.
        BoxCase{"MissingHelp",
                [](App& a) {
                  a.openHelp();
                  return static_cast<QWidget*>(a.nohelp());
                },
                "Couldn't seem to locate the help file...",
                "The file help.rtf was not found. It should be located\nin the same directory as the game. Contact us "
                "at\ntrelk@tamblo.example if you can't find it on your machine.",
                "OK"},
        BoxCase{"NewStart",
                [](App& a) {
                  a.openOptions();
                  a.chooseNewStart();
                  return static_cast<QWidget*>(a.newstart());
                },
                "TAMBLO!'s Trelk", "This will reset your current game.\n\nContinue?", "No"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenReader, TheRingedHoleIsTheFocusedOne) {
  toBoard(3);
  boardWindow()->activateWindow();
  ASSERT_TRUE(waitFor([&] { return boardWindow()->isActiveWindow(); }));
  // The ring starts on hole index 1, the first peg that can jump into the empty hole 3.
  QTest::keyClick(boardWindow(), Qt::Key_Right);
  QTest::keyClick(boardWindow(), Qt::Key_Right);
  for (int i = 0; i < kHoleCount; ++i)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(boardWindow()->hole(i))->state().focused, i == 3) << i;
}

struct SwitchCase {
  const char* name;  // the row's
  const char* heard;
  const char* label;
  bool Settings::*flag;
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class HeardSwitch : public ScreenReader, public testing::WithParamInterface<SwitchCase> {};

TEST_P(HeardSwitch, IsACheckBoxThatToggles) {
  const SwitchCase& s = GetParam();
  toBoard(3);
  clickLabel(boardWindow(), "Label5");
  QAccessibleInterface* box = find(app->options(), QString::fromLatin1(s.heard));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->role(), QAccessible::CheckBox);
  EXPECT_TRUE(box->state().checkable);
  EXPECT_TRUE(box->state().checked);
  press(app->options(), QString::fromLatin1(s.heard), QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(app->settings().*s.flag);
  EXPECT_FALSE(box->state().checked);
  EXPECT_EQ(child<QLabel>(app->options(), s.label)->text(), "Off");
  // Only the coloured copy of a colour's name is heard, not its black shadow; nor are the
  // shadows of the switches and the action labels, toggled or not.
  const Tree tree = walk(app->options());
  for (const char* shadow : {"Label17", "Label18", "Label19", "Label20", "Label21", "Label3", "Label5", "Label7"})
    EXPECT_FALSE(tree.objects.contains(QString::fromLatin1(shadow))) << shadow;
}

INSTANTIATE_TEST_SUITE_P(Options, HeardSwitch,
                         testing::Values(SwitchCase{"Sounds", "Sounds", "Label6", &Settings::sounds},
                                         SwitchCase{"Indicators", "Legal Move Indicators", "Label13",
                                                    &Settings::indicators},
                                         SwitchCase{"Identifiers", "Peg Identifiers", "Label26", &Settings::identifiers}),
                         rowName<SwitchCase>);

TEST_F(ScreenReader, StartBoardsAreFocusableButtonsThatChoose) {
  app->start();
  app->splashDone();
  flush();
  QAccessibleInterface* box = find(app->nameme(), "Your name");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->role(), QAccessible::EditableText);
  QTest::keyClick(child(app->nameme(), "Text1"), Qt::Key_Return);
  flush();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(app->menu())->text(QAccessible::Name), "Choose your starting position");
  const Tree tree = walk(app->menu());
  for (int i = 0; i < 15; ++i) {
    const QString name = QStringLiteral("Start with hole %1 empty").arg(i + 1);
    SCOPED_TRACE(name.toStdString());
    ASSERT_EQ(tree.byName.count(name), 1u);
    EXPECT_EQ(tree.byName.at(name)->role(), QAccessible::Button);
    EXPECT_TRUE(tree.byName.at(name)->state().focusable);
  }
  press(app->menu(), "Start with hole 7 empty");
  EXPECT_EQ(app->game().starthole(), 6);
  EXPECT_EQ(visibleWindows(), std::vector<std::string>{"main"});
}

// The role and the focus of a control were read once, when Qt first asked for its interface,
// which a caption's change of name does while the control is still being set up: the clock
// and the On/Off switches were heard as plain buttons, the start boards as not focusable.
TEST_F(ScreenReader, RolesSetAfterTheFirstQuestionAreHeard) {
  app->start();
  app->splashDone();
  flush();
  QTest::keyClick(child(app->nameme(), "Text1"), Qt::Key_Return);
  flush();
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(app->menu()->spot(0))->state().focusable);
  click(app->menu()->spot(0));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(child(boardWindow(), "Timelbl"))->role(), QAccessible::StaticText);
  clickLabel(boardWindow(), "Label5");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(child(app->options(), "Label6"))->role(), QAccessible::CheckBox);
}

// The board's menu sent focus events for its items, but the board did not list the menu among
// its children: nothing led a reader from the application down to the items. And an item
// pressed by a reader left the menu open over the window it opened.
TEST_F(ScreenReader, TheBoardMenuIsReachedFromTheApplicationAndPressed) {
  toBoard(3);
  BoardMenu* menu = BoardMenu::open(*boardWindow(), *app, boardWindow()->mapToGlobal(QPoint(60, 60)));
  ASSERT_TRUE(waitFor([&] { return menu->isVisible(); }));
  const auto items = [] {
    QStringList out;
    for (QAccessibleInterface* node : nodes(QAccessible::queryAccessibleInterface(qApp)))
      if (node->role() == QAccessible::MenuItem) out << node->text(QAccessible::Name);
    return out;
  };
  EXPECT_EQ(items(), QStringList({"Hint", "Undo last move", "Restart", "Best times", "Options", "Help", "Exit"}));
  for (QAction* action : menu->actions()) {
    SCOPED_TRACE(action->text().toStdString());
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(action);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(reachedFromApplication(node));
  }
  // A press closes the menu, as a click does, and the menu leaves the board's tree.
  QPointer<QMenu> pressed(menu);
  QAccessibleInterface* options = QAccessible::queryAccessibleInterface(menu->actions().at(4));
  ASSERT_EQ(options->text(QAccessible::Name), "Options");
  options->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  flush();
  ASSERT_NE(app->options(), nullptr);
  EXPECT_TRUE(app->options()->isVisible());
  EXPECT_TRUE(pressed.isNull() || !pressed->isVisible());
  EXPECT_EQ(items(), QStringList());
}

// The help's text had no name, was not where the keyboard went, and its caret did not move, so
// a reader could not read it line by line.
TEST_F(ScreenReader, TheHelpTextIsNamedFocusedAndReadAtItsCaret) {
  writeFile(dir / "help.rtf", "{\\rtf1\\ansi {\\b How to play}\\par Jump a peg over its neighbour.}");
  toBoard(3);
  clickLabel(boardWindow(), "Label3");
  ASSERT_NE(app->help(), nullptr);
  app->help()->activateWindow();
  ASSERT_TRUE(waitFor([&] { return app->help()->isActiveWindow(); }));
  QAccessibleInterface* text = find(app->help(), "Help text");
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->state().focusable);
  EXPECT_EQ(focused(app->help()), QStringList{"Help text"}) << focused(app->help()).join(", ").toStdString();
  QAccessibleTextInterface* reading = text->textInterface();
  ASSERT_NE(reading, nullptr);
  const auto lineAtCaret = [reading] {
    int start = 0, end = 0;
    return reading->textAtOffset(reading->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
  };
  EXPECT_EQ(lineAtCaret(), "How to play");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(lineAtCaret(), "Jump a peg over its neighbour.");
  // Esc still closes the window from the text.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  flush();
  EXPECT_EQ(app->help(), nullptr);
}

// Captions said a window's title again ("Quit?", "Best Times", "Your name..."), and hidden
// labels stayed in the tree: "GO!" after the count-in and the names of the colours not chosen.
TEST_F(ScreenReader, EachWindowSaysItsTitleOnceAndNothingHidden) {
  app->start();
  app->splashDone();
  flush();
  expectSaidOnce(app->nameme());
  QTest::keyClick(child(app->nameme(), "Text1"), Qt::Key_Return);
  flush();
  expectSaidOnce(app->menu());
  click(app->menu()->spot(2));
  for (int i = 0; i < 4; ++i) app->game().countdownTick(now += 2);
  flush();
  ASSERT_TRUE(child(boardWindow(), "Label14")->isHidden());
  expectSaidOnce(boardWindow());
  clickLabel(boardWindow(), "Label5");
  expectSaidOnce(app->options());
  app->openAbout();
  flush();
  expectSaidOnce(app->about());
  app->aboutClosed();
  app->optionsClosed();
  app->openBestTimes();
  flush();
  expectSaidOnce(app->hiscore());
  app->bestTimesClosed();
  app->askQuit();
  flush();
  expectSaidOnce(app->message());
}

// The chosen colour was a caption beside five plain buttons; it is the checked one of the five.
TEST_F(ScreenReader, TheChosenColourIsTheCheckedOne) {
  toBoard(3);
  clickLabel(boardWindow(), "Label5");
  const QStringList colours{"Red", "Orange", "Purple", "Blue", "Green"};
  const auto checked = [&] {
    const Tree tree = walk(app->options());
    QStringList out;
    for (const QString& colour : colours) {
      EXPECT_EQ(tree.count.count(colour) ? tree.count.at(colour) : 0, 1) << colour.toStdString();
      if (!tree.byName.count(colour)) continue;
      QAccessibleInterface* node = tree.byName.at(colour);
      EXPECT_EQ(node->role(), QAccessible::RadioButton) << colour.toStdString();
      EXPECT_TRUE(node->state().checkable) << colour.toStdString();
      if (node->state().checked) out << colour;
    }
    return out;
  };
  EXPECT_EQ(checked(), QStringList{colours[app->settings().pegcolor - 1]});
  ASSERT_NE(app->settings().pegcolor, 4);
  press(app->options(), "Blue");
  EXPECT_EQ(app->settings().pegcolor, 4);
  EXPECT_EQ(checked(), QStringList{"Blue"});
}

// The board window, its ringed hole and the move list's current line all said they had the
// keyboard at once.
TEST_F(ScreenReader, OneThingHasTheKeyboardAtATime) {
  toBoard(3);
  boardWindow()->activateWindow();
  ASSERT_TRUE(waitFor([&] { return boardWindow()->isActiveWindow(); }));
  press(boardWindow(), "Peg 2");
  press(boardWindow(), "Hole 4");
  ASSERT_EQ(app->game().history().movecount, 1);
  auto* list = child<QListWidget>(boardWindow(), "List1");
  ASSERT_NE(list, nullptr);
  click(list->viewport(), list->visualItemRect(list->item(0)).center());
  QTest::keyClick(boardWindow(), Qt::Key_Right);
  EXPECT_EQ(focused(boardWindow()).size(), 1) << focused(boardWindow()).join(", ").toStdString();
  EXPECT_TRUE(focused(boardWindow()).value(0).startsWith("Hole ") || focused(boardWindow()).value(0).startsWith("Peg "))
      << focused(boardWindow()).join(", ").toStdString();
}

// The version and the copyright were only pixels of the about window's picture.
TEST_F(ScreenReader, TheAboutWindowReadsItsVersionAndCopyright) {
  toBoard(3);
  clickLabel(boardWindow(), "Label5");
  app->openAbout();
  flush();
  const Tree tree = walk(app->about());
  for (const QString& line : {QStringLiteral("Version " TRELK_VERSION), QStringLiteral("\u00a9 " TRELK_COPYRIGHT)}) {
    SCOPED_TRACE(line.toStdString());
    ASSERT_EQ(tree.count.count(line), 1u);
    EXPECT_EQ(tree.byName.at(line)->role(), QAccessible::StaticText);
  }
  // The lines take no clicks: a click on them still leads back.
  QWidget* version = child(app->about(), "Version");
  ASSERT_NE(version, nullptr);
  QTest::mouseClick(app->about()->windowHandle(), Qt::LeftButton, {}, version->geometry().center());
  flush();
  EXPECT_EQ(app->about(), nullptr);
}

}  // namespace
}  // namespace trelk::test
