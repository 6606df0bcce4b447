// SPDX-License-Identifier: GPL-3.0-or-later
// Every window by keyboard alone: where the focus is, that it is drawn, and what the keys do.
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <cmath>

#include "assets/art.h"
#include "tests/board_helpers.h"
#include "tests/gui_fixture.h"
#include "ui/platform/language.h"
#include "ui/widgets/ring.h"

namespace trelk::test {
namespace {

using Names = std::vector<std::string>;

class Keyboard : public GuiTest {
 public:
  void openOptions(const std::string& ini = "") {
    if (!ini.empty()) writeFile(dir / "trelk.ini", ini);
    toBoard(0);
    clickLabel(boardWindow(), "Label5");
    ASSERT_NE(app->options(), nullptr);
  }
  // The focus's names after each press of `press` on `window`.
  Names walk(QWidget* window, Qt::Key press, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Names seen;
    for (int i = 0; i < times; ++i) {
      key(window, press, modifiers);
      seen.push_back(focused(window));
    }
    return seen;
  }
  static QImage grabbed(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The pixels of the frame's band around `control`: inside its frame box, outside its place.
  static int changedInBand(const QImage& before, const QImage& after, QWidget* control, int* dark, int* pale) {
    const QRect place = control->geometry(), box = focusFrameBox(place);
    int changed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        if (place.contains(x, y)) continue;
        changed += before.pixel(x, y) != after.pixel(x, y);
        *dark += after.pixel(x, y) == kRingDark.rgb();
        *pale += after.pixel(x, y) == kRingLight.rgb();
      }
    return changed;
  }
};

// The options window had no focus but its own: Tab reached nothing and nothing showed.
TEST_F(Keyboard, OptionsTabVisitsEveryControlInOrderAndShiftTabGoesBack) {
  openOptions();
  // The chosen colour, orange, has the keyboard when the window opens.
  EXPECT_EQ(focused(app->options()), "Image2");
  const Names forward = {"Image3", "Image4", "Image5", "Label6", "Label13", "Label26",
                         "Label22", "Label9", "Label15", "Label8", "Image1", "Image2"};
  EXPECT_EQ(walk(app->options(), Qt::Key_Tab, 12), forward);
  Names backward(forward.rbegin() + 1, forward.rend());
  backward.push_back("Image2");
  EXPECT_EQ(walk(app->options(), Qt::Key_Backtab, 12, Qt::ShiftModifier), backward);
}

TEST_F(Keyboard, OptionsArrowsMoveAlongTheColoursRoundTheRow) {
  openOptions();
  EXPECT_EQ(walk(app->options(), Qt::Key_Right, 4), (Names{"Image3", "Image4", "Image5", "Image1"}));
  EXPECT_EQ(walk(app->options(), Qt::Key_Left, 2), (Names{"Image5", "Image4"}));
  EXPECT_EQ(walk(app->options(), Qt::Key_Down, 1), (Names{"Image5"}));
  EXPECT_EQ(walk(app->options(), Qt::Key_Up, 1), (Names{"Image4"}));
  // Moving does not choose.
  EXPECT_EQ(app->settings().pegcolor, 2);
}

// A colour outside 1 to 5 chooses none: the keyboard starts on the first cup.
TEST_F(Keyboard, OptionsWithNoChosenColourStartOnTheFirst) {
  openOptions("[Pegcolor]\npegcolor=7\n");
  EXPECT_EQ(focused(app->options()), "Image1");
}

// The colours, the switches and the action labels took no keys.
struct OptionsKeysCase {
  const char* name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  int colour;
  bool sounds, indicators, identifiers;
  const char* written;  // in trelk.ini after Close by keyboard
};
void PrintTo(const OptionsKeysCase& c, std::ostream* out) { *out << c.name; }

class OptionsKeys : public Keyboard, public testing::WithParamInterface<OptionsKeysCase> {};

TEST_P(OptionsKeys, ChangeEverySettingAndCloseWritesThem) {
  const OptionsKeysCase& c = GetParam();
  openOptions();
  for (const auto& [k, modifiers] : c.keys) key(app->options(), k, modifiers);
  EXPECT_EQ(app->settings().pegcolor, c.colour);
  EXPECT_EQ(app->settings().sounds, c.sounds);
  EXPECT_EQ(app->settings().indicators, c.indicators);
  EXPECT_EQ(app->settings().identifiers, c.identifiers);
  // What the player sees: the coloured name and the switches' words.
  const char* colours[] = {"red", "orange", "purple", "blue", "green"};
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(child(app->options(), colours[n - 1])->isVisibleTo(app->options()), n == c.colour) << n;
  EXPECT_EQ(child<QLabel>(app->options(), "Label6")->text(), c.sounds ? "On" : "Off");
  EXPECT_EQ(child<QLabel>(app->options(), "Label13")->text(), c.indicators ? "On" : "Off");
  EXPECT_EQ(child<QLabel>(app->options(), "Label26")->text(), c.identifiers ? "On" : "Off");
  // Shift+Tab from the first cup reaches Close.
  for (int i = 0; i < 12 && focused(app->options()) != "Image1"; ++i) key(app->options(), Qt::Key_Tab);
  key(app->options(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(app->options()), "Label8");
  key(app->options(), Qt::Key_Return);
  EXPECT_EQ(visibleWindows(), Names{"main"});
  EXPECT_NE(readFile(dir / "trelk.ini").find(c.written), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OptionsKeys,
    testing::Values(
      OptionsKeysCase{"SpaceChoosesTheFocusedColour", {{Qt::Key_Right, {}}, {Qt::Key_Right, {}}, {Qt::Key_Space, {}}}, 4, true, true, true,
       "pegcolor=4"},
      OptionsKeysCase{"EnterChoosesRoundTheRow", {{Qt::Key_Left, {}}, {Qt::Key_Left, {}}, {Qt::Key_Return, {}}}, 5, true, true, true,
       "pegcolor=5"},
      OptionsKeysCase{"KeypadEnterChoosesRed", {{Qt::Key_Left, {}}, {Qt::Key_Enter, Qt::KeypadModifier}}, 1, true, true, true,
       "pegcolor=1"},
      OptionsKeysCase{"SoundsOff", {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}},
                     {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Space, {}}}, 2, false, true, true, "sounds=False"},
      OptionsKeysCase{"IndicatorsOff", {{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}},
                         {Qt::Key_Return, {}}}, 2, true, false, true, "indicator=False"},
      OptionsKeysCase{"IdentifiersOffAndOnAndOff",
       {{Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}}, {Qt::Key_Tab, {}},
        {Qt::Key_Space, {}}, {Qt::Key_Space, {}}, {Qt::Key_Space, {}}},
       2, true, true, false, "ID=False"}),
    rowName<OptionsKeysCase>);

TEST_F(Keyboard, AboutByKeyboardAndBackWithEscKeepsTheFocusOnAbout) {
  openOptions();
  for (int i = 0; i < 12 && focused(app->options()) != "Label15"; ++i) key(app->options(), Qt::Key_Tab);
  ASSERT_EQ(focused(app->options()), "Label15");
  key(app->options(), Qt::Key_Space);
  ASSERT_NE(app->about(), nullptr);
  EXPECT_EQ(visibleWindows(), Names{"about"});
  EXPECT_EQ(focused(app->about()), "Label1");
  key(app->about(), Qt::Key_Escape);
  EXPECT_EQ(visibleWindows(), Names{"options"});
  EXPECT_EQ(focused(app->options()), "Label15");
  // Enter on the panel goes back too.
  key(app->options(), Qt::Key_Return);
  key(app->about(), Qt::Key_Return);
  EXPECT_EQ(visibleWindows(), Names{"options"});
}

// The best times took only Esc: Clear was out of the keyboard's reach.
TEST_F(Keyboard, BestTimesStartOnCloseAndShiftTabEnterClears) {
  writeFile(dir / "trelk.ini", "[First]\nname=Ann\ntime=00:01:00\ndate=1/1/2026\n");
  toBoard(0);
  clickLabel(boardWindow(), "Label7");
  Hiscore* hiscore = app->hiscore();
  ASSERT_NE(hiscore, nullptr);
  EXPECT_EQ(focused(hiscore), "Label14");
  EXPECT_EQ(child<QLabel>(hiscore, "first")->text(), "Ann with 00:01:00 on 1/1/2026");
  EXPECT_EQ(walk(hiscore, Qt::Key_Tab, 2), (Names{"Label15", "Label14"}));
  key(hiscore, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(hiscore), "Label15");
  key(hiscore, Qt::Key_Return);
  EXPECT_EQ(child<QLabel>(hiscore, "first")->text(), "");
  EXPECT_EQ(readFile(dir / "trelk.ini").find("00:01:00"), std::string::npos);
  EXPECT_EQ(visibleWindows(), Names{"hiscore"});
  key(hiscore, Qt::Key_Tab);
  key(hiscore, Qt::Key_Space);
  EXPECT_EQ(visibleWindows(), Names{"main"});
}

// The focus was nowhere to be seen: each control that takes it gets the frame around it.
struct FocusCase {
  const char* name;
  std::function<QWidget*(Keyboard&)> open;
  std::vector<const char*> controls;
};
void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class FocusFrames : public Keyboard, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusFrames, AreDrawnAroundEachControl) {
  QWidget* window = GetParam().open(*this);
  ASSERT_NE(window, nullptr);
  for (const char* name : GetParam().controls) {
    SCOPED_TRACE(name);
    QWidget* control = child(window, name);
    ASSERT_NE(control, nullptr);
    // Unfocused: the focus on another control, or on none for a window of one control.
    QWidget* other = window->focusWidget() == control ? control->nextInFocusChain() : window->focusWidget();
    while (other != control && other && !hasFocusFrame(other)) other = other->nextInFocusChain();
    if (other == control) control->clearFocus(); else other->setFocus(Qt::TabFocusReason);
    const QImage without = grabbed(window);
    control->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(window->focusWidget(), control);
    const QImage with = grabbed(window);
    int dark = 0, pale = 0;
    const int changed = changedInBand(without, with, control, &dark, &pale);
    // Round the control's four sides.
    const QRect box = focusFrameBox(control->geometry());
    EXPECT_GE(changed, box.width() + box.height());
    EXPECT_GE(dark, box.width() + box.height());
    EXPECT_GE(pale, box.width() + box.height());
    // Nothing changes beyond the frame but another control's frame going away.
    int beyond = 0;
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x) {
        if (box.contains(x, y) || without.pixel(x, y) == with.pixel(x, y)) continue;
        bool otherFrame = false;
        for (QWidget* w : window->findChildren<QWidget*>())
          otherFrame |= w != control && hasFocusFrame(w) && focusFrameBox(w->geometry()).contains(x, y);
        beyond += !otherFrame;
      }
    EXPECT_EQ(beyond, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FocusFrames,
    testing::Values(
      FocusCase{"Options",
       [](Keyboard& t) {
         t.openOptions();
         return static_cast<QWidget*>(t.app->options());
       },
       {"Image1", "Image2", "Image5", "Label6", "Label13", "Label26", "Label22", "Label9", "Label15", "Label8"}},
      FocusCase{"BestTimes",
       [](Keyboard& t) {
         t.toBoard(0);
         t.clickLabel(t.boardWindow(), "Label7");
         return static_cast<QWidget*>(t.app->hiscore());
       },
       {"Label15", "Label14"}},
      FocusCase{"Quit",
       [](Keyboard& t) {
         t.toBoard(0);
         t.clickLabel(t.boardWindow(), "Label2");
         return static_cast<QWidget*>(t.app->message());
       },
       {"Label4", "Label6"}},
      FocusCase{"About",
       [](Keyboard& t) {
         t.openOptions();
         t.clickLabel(t.app->options(), "Label15");
         return static_cast<QWidget*>(t.app->about());
       },
       {"Label1"}}),
    rowName<FocusCase>);

// WCAG's relative luminance of a colour, 0 (black) to 1 (white).
double luminance(QRgb rgb) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The focus frame is the ring's two lines: the dark one is 3:1 from the light wood, but not
// from the dark planks and the about panel's border, where the pale line inside it shows. So
// every background, whatever its luminance, stands 3:1 from one of the two.
TEST(FocusFrame, OneOfItsTwoLinesStandsOutThreeToOneFromAnyBackground) {
  const double dark = luminance(kRingDark.rgb()), light = luminance(kRingLight.rgb());
  for (int step = 0; step <= 1000; ++step) {
    const double background = step / 1000.0;
    const double fromDark = (std::max(background, dark) + 0.05) / (std::min(background, dark) + 0.05);
    const double fromLight = (std::max(background, light) + 0.05) / (std::min(background, light) + 0.05);
    EXPECT_GE(std::max(fromDark, fromLight), 3.0) << background;
  }
}

// The ring showed only after the first arrow key, so Enter alone did nothing.
TEST_F(Keyboard, TheRingIsOnTheStartBoardsAndTheBoardFromTheStart) {
  app->start();
  app->splashDone();
  key(app->nameme(), Qt::Key_Return);
  ASSERT_NE(app->menu(), nullptr);
  EXPECT_EQ(app->menu()->ringed(), 0);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(app->menu()->spot(i)->hasRing(), i == 0) << i;
  const QImage spot = app->menu()->spot(0)->grab().toImage();
  int dark = 0;
  for (int y = 0; y < spot.height(); ++y)
    for (int x = 0; x < spot.width(); ++x) dark += QColor(spot.pixel(x, y)).rgb() == kRingDark.rgb();
  EXPECT_GT(dark, spot.width());
  key(app->menu(), Qt::Key_Return);
  ASSERT_NE(boardWindow(), nullptr);
  EXPECT_EQ(app->game().starthole(), 0);
  // On the board, the first peg that can jump: hole index 2 into the empty first hole.
  EXPECT_EQ(boardWindow()->keyboardHole(), 2);
  for (int i = 0; i < kHoleCount; ++i) EXPECT_EQ(boardWindow()->hole(i)->hasRing(), i == 2) << i;
  key(boardWindow(), Qt::Key_Return);
  EXPECT_EQ(app->game().play().selected, 2);
}

TEST_F(Keyboard, TheStartBoardsRingTheLastStartHole) {
  toBoard(6);
  clickLabel(boardWindow(), "Label5");
  chooseNewStart();
  ASSERT_NE(app->menu(), nullptr);
  EXPECT_EQ(app->menu()->ringed(), 6);
  EXPECT_TRUE(app->menu()->spot(6)->hasRing());
  key(app->menu(), Qt::Key_Space);
  EXPECT_EQ(app->game().starthole(), 6);
  // From start hole 6, the first peg that can jump into it is hole index 8 (8 over 7).
  EXPECT_EQ(boardWindow()->keyboardHole(), 8);
}

// The help window kept the keyboard itself, so the arrows and the page keys did not scroll the text.
TEST_F(Keyboard, HelpScrollsByKeysAsSoonAsItOpens) {
  std::string rtf = "{\\rtf1\\ansi ";
  for (int i = 1; i <= 200; ++i) rtf += "Line " + std::to_string(i) + "\\par ";
  writeFile(dir / "help.rtf", rtf + "}");
  toBoard(0);
  key(boardWindow(), Qt::Key_F1);
  ASSERT_NE(app->help(), nullptr);
  EXPECT_EQ(focused(app->help()), "RichTextBox1");
  QScrollBar* bar = child<QTextBrowser>(app->help(), "RichTextBox1")->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), 0);
  key(app->help(), Qt::Key_Down);
  const int line = bar->value();
  EXPECT_GT(line, 0);
  key(app->help(), Qt::Key_PageDown);
  EXPECT_GT(bar->value(), 2 * line);
  key(app->help(), Qt::Key_End);
  EXPECT_EQ(bar->value(), bar->maximum());
  key(app->help(), Qt::Key_PageUp);
  EXPECT_LT(bar->value(), bar->maximum());
  key(app->help(), Qt::Key_Up);
  key(app->help(), Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  key(app->help(), Qt::Key_Escape);
  EXPECT_EQ(visibleWindows(), Names{"main"});
}

// The proposed name was not selected: typing "Bob" made "PlayerBo".
struct NamingCase {
  const char* name;
  bool renaming;
};
void PrintTo(const NamingCase& c, std::ostream* out) { *out << c.name; }

class Typing : public Keyboard, public testing::WithParamInterface<NamingCase> {};

TEST_P(Typing, ReplacesTheProposedName) {
  if (GetParam().renaming) {
    openOptions();
    clickLabel(app->options(), "Label22");
  } else {
    app->start();
    app->splashDone();
  }
  ASSERT_NE(app->nameme(), nullptr);
  EXPECT_EQ(focused(app->nameme()), "Text1");
  QTest::keyClicks(app->nameme()->focusWidget(), "Bob");
  key(app->nameme(), Qt::Key_Return);
  EXPECT_EQ(app->settings().playername, "Bob");
  EXPECT_EQ(visibleWindows(), GetParam().renaming ? Names{"options"} : Names{"menu"});
}

INSTANTIATE_TEST_SUITE_P(Names, Typing,
                         testing::Values(NamingCase{"AtTheStart", false}, NamingCase{"FromTheOptions", true}),
                         rowName<NamingCase>);

TEST_F(Keyboard, EscWhileRenamingLeavesTheNameAsItWas) {
  openOptions();
  clickLabel(app->options(), "Label22");
  QTest::keyClicks(app->nameme()->focusWidget(), "Bob");
  key(app->nameme(), Qt::Key_Escape);
  EXPECT_EQ(app->nameme(), nullptr);
  EXPECT_EQ(app->settings().playername, "Ann");
  EXPECT_EQ(visibleWindows(), Names{"options"});
  EXPECT_NE(readFile(dir / "trelk.ini").find("name=Ann"), std::string::npos);
}

// Keys pressed on a Yes/No box, and whether they answer Yes.
struct AnswerCase {
  const char* name;
  std::vector<Qt::Key> keys;
  bool yes;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// Enter answered Yes wherever the focus was: Esc on the board and then the Enter meant to land
// a peg ended the game.
class QuitKeys : public Keyboard, public testing::WithParamInterface<AnswerCase> {};

TEST_P(QuitKeys, StartOnNoAndEnterAnswersTheFocusedButton) {
  toBoard(0);
  key(boardWindow(), Qt::Key_Escape);
  ASSERT_NE(app->message(), nullptr);
  EXPECT_EQ(focused(app->message()), "Label6");
  QSignalSpy ended(app.get(), &App::ended);
  for (Qt::Key k : GetParam().keys) {
    if (app->message()) key(app->message(), k);
  }
  EXPECT_EQ(ended.count(), GetParam().yes ? 1 : 0);
  EXPECT_EQ(visibleWindows(), GetParam().yes ? Names{} : Names{"main"});
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitKeys,
                         testing::Values(AnswerCase{"Enter", {Qt::Key_Return}, false},
                                         AnswerCase{"Space", {Qt::Key_Space}, false},
                                         AnswerCase{"TabEnter", {Qt::Key_Tab, Qt::Key_Return}, true},
                                         AnswerCase{"TabTabEnter", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, false},
                                         AnswerCase{"LeftEnter", {Qt::Key_Left, Qt::Key_Return}, true},
                                         AnswerCase{"UpSpace", {Qt::Key_Up, Qt::Key_Space}, true},
                                         AnswerCase{"RightEnter", {Qt::Key_Right, Qt::Key_Return}, true},
                                         AnswerCase{"DownDownEnter", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, false},
                                         AnswerCase{"Y", {Qt::Key_Y}, true},
                                         AnswerCase{"TabN", {Qt::Key_Tab, Qt::Key_N}, false}),
                         rowName<AnswerCase>);

// Yes is a new game; No (declined) lets the player look around.
class StuckOfferKeys : public Keyboard, public testing::WithParamInterface<AnswerCase> {};

TEST_P(StuckOfferKeys, StartOnYesAndTabEnterSaysNo) {
  toBoard(0);
  setPosition(board("oo............o"));
  clickHole(0);
  clickHole(2);
  ASSERT_NE(app->busted(), nullptr);
  EXPECT_EQ(focused(app->busted()), "Label4");
  for (Qt::Key k : GetParam().keys) key(app->busted(), k);
  EXPECT_EQ(app->busted(), nullptr);
  EXPECT_EQ(app->game().play().stuckdeclined, !GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(Keys, StuckOfferKeys,
                         testing::Values(AnswerCase{"Enter", {Qt::Key_Return}, true},
                                         AnswerCase{"TabEnter", {Qt::Key_Tab, Qt::Key_Return}, false},
                                         AnswerCase{"RightSpace", {Qt::Key_Right, Qt::Key_Space}, false}),
                         rowName<AnswerCase>);

// The keys a player of each language presses for Yes and No: the initials of the words on the
// box, and Y and N besides, in every language.
struct LanguageKeys {
  const char* name;
  Qt::Key yes;
  Qt::Key no;
};
void PrintTo(const LanguageKeys& k, std::ostream* out) { *out << k.name; }

// Quit?, the stuck offer and the new-start question answered only to Y and N: a German player
// pressed J, a French player O, and nothing happened.
class YesNoKeys : public Keyboard, public testing::WithParamInterface<LanguageKeys> {
 public:
  void SetUp() override {
    if (std::string(GetParam().name) != "en") {
      ASSERT_EQ(useLanguage({QString::fromLatin1(GetParam().name)}), QString::fromLatin1(GetParam().name));
    }
    Keyboard::SetUp();
  }
  void TearDown() override {
    Keyboard::TearDown();
    useLanguage({});
  }
};

TEST_P(YesNoKeys, QuitAnswersTheInitialsAndYAndN) {
  toBoard(0);
  QSignalSpy ended(app.get(), &App::ended);
  for (const Qt::Key no : {GetParam().no, Qt::Key_N}) {
    app->askQuit();
    flush();
    ASSERT_NE(app->message(), nullptr);
    key(app->message(), no);
    EXPECT_EQ(visibleWindows(), Names{"main"}) << QKeySequence(no).toString().toStdString();
  }
  EXPECT_EQ(ended.count(), 0);
  app->askQuit();
  flush();
  key(app->message(), GetParam().yes);
  EXPECT_EQ(ended.count(), 1) << GetParam().name << ": " << QKeySequence(GetParam().yes).toString().toStdString()
                              << " did not say Yes to Quit?";
}

TEST_P(YesNoKeys, QuitAnswersYInEveryLanguage) {
  toBoard(0);
  QSignalSpy ended(app.get(), &App::ended);
  app->askQuit();
  flush();
  key(app->message(), Qt::Key_Y);
  EXPECT_EQ(ended.count(), 1);
}

TEST_P(YesNoKeys, TheStuckOfferAnswersTheInitials) {
  for (const auto& [press, yes] : {std::pair{GetParam().no, false}, std::pair{GetParam().yes, true}}) {
    SCOPED_TRACE(QKeySequence(press).toString().toStdString());
    makeApp();
    toBoard(0);
    setPosition(board("oo............o"));
    clickHole(0);
    clickHole(2);
    ASSERT_NE(app->busted(), nullptr);
    key(app->busted(), press);
    EXPECT_EQ(app->busted(), nullptr) << GetParam().name << ": the stuck offer is still up";
    EXPECT_EQ(app->game().play().stuckdeclined, !yes);
  }
}

TEST_P(YesNoKeys, TheNewStartQuestionAnswersTheInitials) {
  openOptions();
  app->chooseNewStart();
  flush();
  ASSERT_NE(app->newstart(), nullptr);
  key(app->newstart(), GetParam().no);
  EXPECT_EQ(app->newstart(), nullptr) << GetParam().name << ": No's initial left the question up";
  EXPECT_EQ(visibleWindows(), Names{"options"});
  app->chooseNewStart();
  flush();
  ASSERT_NE(app->newstart(), nullptr);
  key(app->newstart(), GetParam().yes);
  EXPECT_EQ(visibleWindows(), Names{"menu"}) << GetParam().name << ": Yes's initial chose no new start";
}

INSTANTIATE_TEST_SUITE_P(Languages, YesNoKeys,
                         testing::Values(LanguageKeys{"en", Qt::Key_Y, Qt::Key_N},
                                         LanguageKeys{"de", Qt::Key_J, Qt::Key_N},
                                         LanguageKeys{"fr", Qt::Key_O, Qt::Key_N},
                                         LanguageKeys{"es", Qt::Key_S, Qt::Key_N},
                                         LanguageKeys{"it", Qt::Key_S, Qt::Key_N},
                                         LanguageKeys{"pt_BR", Qt::Key_S, Qt::Key_N},
                                         LanguageKeys{"nl", Qt::Key_J, Qt::Key_N},
                                         LanguageKeys{"pl", Qt::Key_T, Qt::Key_N}),
                         [](const testing::TestParamInfo<LanguageKeys>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trelk::test
