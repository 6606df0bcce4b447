// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's choices and the help window's file.
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <string>

#include "assets/art.h"
#include "store/readfile.h"
#include "ui/help.h"
#include "ui/widgets/richtext.h"
#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

namespace fs = std::filesystem;

// Opens the options window from a fresh board and reads its labels by object name. Each test
// starts with open(), which must run before label() or colouredNames() can find the window.
class OptionsWindow : public GuiTest {
 public:
  // An empty ini writes no file, so the game starts from whatever trelk.ini the fixture's
  // directory already holds; toBoard(0) opens the board, and its Label5 opens the options.
  void open(const std::string& ini = "") {
    if (!ini.empty()) writeFile(dir / "trelk.ini", ini);
    toBoard(0);
    clickLabel(boardWindow(), "Label5");
    // An ASSERT inside a helper returns only from the helper, so the calling test goes on even
    // when the options window did not open.
    ASSERT_NE(app->options(), nullptr);
  }
  QLabel* label(const char* name) { return child<QLabel>(app->options(), name); }
  // Colour names are checked in the order red, orange, purple, blue, green, and isVisibleTo is
  // used so the answer holds whether or not the options window itself is on screen.
  std::vector<std::string> colouredNames() {
    std::vector<std::string> shown;
    for (const char* name : {"red", "orange", "purple", "blue", "green"})
      if (label(name)->isVisibleTo(app->options())) shown.push_back(name);
    return shown;
  }
  // Both overloads convert to one format, so that a peg's pixmap and the resource file compare by
  // their pixels alone.
  static QImage imageOf(const QPixmap* pixmap) { return pixmap->toImage().convertToFormat(QImage::Format_ARGB32); }
  static QImage imageOf(const char* path) { return QImage(path).convertToFormat(QImage::Format_ARGB32); }
};

// With no stored colour, only orange is named, drawn in (255, 128, 0); the five fixed labels stay
// black, every switch reads On, and both indicator captions share one text.
TEST_F(OptionsWindow, OpensWithTheChosenColourNamedInItsColour) {
  open();
  EXPECT_EQ(colouredNames(), std::vector<std::string>{"orange"});
  EXPECT_EQ(textColour(label("orange")), QColor(255, 128, 0));
  for (const char* black : {"Label17", "Label18", "Label19", "Label20", "Label21"}) {
    EXPECT_TRUE(label(black)->isVisibleTo(app->options())) << black;
    EXPECT_EQ(textColour(label(black)), kBlack) << black;
  }
  for (const char* onOff : {"Label6", "Label5", "Label13", "Label14", "Label26", "Label27"})
    EXPECT_EQ(label(onOff)->text(), "On") << onOff;
  for (const char* caption : {"Label11", "Label12"}) EXPECT_EQ(label(caption)->text(), "Legal Move Indicators are");
}

// A colour of 7 names no colour label and stays 7 in the settings. The board falls back to orange
// pegs, and the value is written back unchanged, not corrected.
TEST_F(OptionsWindow, AColourOutsideOneToFiveNamesNoneAndTheBoardIsOrange) {
  open("[Pegcolor]\npegcolor=7\n");
  EXPECT_EQ(colouredNames(), std::vector<std::string>{});
  EXPECT_EQ(app->settings().pegcolor, 7);
  clickLabel(app->options(), "Label8");
  EXPECT_EQ(imageOf(boardWindow()->hole(1)->picture()), imageOf(":/art/peg_orange.png"));
  // Written back unchanged.
  EXPECT_NE(readFile(dir / "trelk.ini").find("pegcolor=7"), std::string::npos);
  // Reopening and clicking Image3 names purple, the third colour, so a choice still works after an
  // out-of-range value.
  clickLabel(boardWindow(), "Label5");
  click(child(app->options(), "Image3"));
  EXPECT_EQ(colouredNames(), std::vector<std::string>{"purple"});
}

// Image4 is the fourth colour, blue, and is stored as 4. Label8 closes the options and shows the
// board again.
TEST_F(OptionsWindow, BlueThenCloseMakesEveryPegBlueAndStoresFour) {
  open();
  click(child(app->options(), "Image4"));
  EXPECT_EQ(colouredNames(), std::vector<std::string>{"blue"});
  clickLabel(app->options(), "Label8");
  ASSERT_TRUE(boardWindow()->isVisible());
  // The loop starts at hole 1 because hole 0, the start hole that toBoard(0) leaves empty, holds
  // no peg.
  for (int i = 1; i < 15; ++i) EXPECT_EQ(imageOf(boardWindow()->hole(i)->picture()), imageOf(":/art/peg_blue.png")) << i;
  clickHole(2);
  // A clicked peg is drawn with the large picture of the same colour.
  EXPECT_EQ(imageOf(boardWindow()->hole(2)->picture()), imageOf(":/art/big_blue.png"));
  const std::string ini = readFile(dir / "trelk.ini");
  EXPECT_NE(ini.find("[Pegcolor]"), std::string::npos);
  EXPECT_NE(ini.find("pegcolor=4"), std::string::npos);
  // Closing the options writes the switches as well as the colour, each under its own key with the
  // value True.
  for (const char* key : {"sounds=True", "indicator=True", "ID=True"}) EXPECT_NE(ini.find(key), std::string::npos) << key;
}

// With a trelk.ini the game could not write, the board opened again after a game (and the name
// window opened again to rename) read the file's old colour and name back over the player's
// choice: the settings were read anew at every opening, and a write that failed left the old
// values to be read.
struct UnsavedCase {
  const char* name;
  // Runs on the open options window while trelk.ini is read-only. The three function pointers run
  // in order: choose, reopen, then check.
  void (*choose)(OptionsWindow&);  // on the options window, read-only file
  void (*reopen)(OptionsWindow&);  // opens the window again
  void (*check)(OptionsWindow&);
};
// Gives gtest the row's name for its failure output in place of the struct's bytes.
void PrintTo(const UnsavedCase& c, std::ostream* out) { *out << c.name; }

class UnsavedChoice : public OptionsWindow, public testing::WithParamInterface<UnsavedCase> {};

// The file stores the name Ro and colour 2, and no one may write it. The player enters Zed and
// makes a choice, and every choice must hold in memory even though each write fails.
TEST_P(UnsavedChoice, HoldsForTheRun) {
  const UnsavedCase& c = GetParam();
  const std::string file = "[Player]\nname=Ro\n[Pegcolor]\npegcolor=2\n";
  writeFile(dir / "trelk.ini", file);
  fs::permissions(dir / "trelk.ini", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The app is made after the file is in place, so it starts from these stored values.
  makeApp();
  toBoard(0, QStringLiteral("Zed"));
  clickLabel(boardWindow(), "Label5");
  ASSERT_NE(app->options(), nullptr);
  c.choose(*this);
  c.reopen(*this);
  c.check(*this);
  // Nothing may reach the file: it must match the original byte for byte.
  EXPECT_EQ(readFile(dir / "trelk.ini"), file);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, UnsavedChoice,
    testing::Values(
      // The board opened again after a new start.
      UnsavedCase{"Colour",
       [](OptionsWindow& t) {
         // Image4 picks blue, and Label8 closes the options onto the board.
         t.click(t.child(t.app->options(), "Image4"));
         t.clickLabel(t.app->options(), "Label8");
       },
       [](OptionsWindow& t) {
         // Reopens the options, confirms a new start, and picks start hole 0 from the menu, which
         // builds a new board that once read the old colour back.
         t.clickLabel(t.boardWindow(), "Label5");
         t.chooseNewStart();
         t.clickLabel(t.app->menu(), "Label1(0)");
       },
       [](OptionsWindow& t) {
         // Colour 4 must survive the failed write, both in the settings and in the new board's peg
         // picture from art::plainPeg(4).
         EXPECT_EQ(t.app->settings().pegcolor, 4);
         ASSERT_NE(t.boardWindow(), nullptr);
         EXPECT_EQ(OptionsWindow::imageOf(t.boardWindow()->hole(1)->picture()), OptionsWindow::imageOf(art::plainPeg(4)));
       }},
      // The name window opened again to rename.
      UnsavedCase{"Name",
       [](OptionsWindow&) {},  // the name was entered at the start
       [](OptionsWindow& t) { t.clickLabel(t.app->options(), "Label22"); },
       [](OptionsWindow& t) {
         ASSERT_NE(t.app->nameme(), nullptr);
         // The field must show Zed and not the file's Ro; Escape closes the window, and the name
         // stays Zed.
         EXPECT_EQ(t.child<QLineEdit>(t.app->nameme(), "Text1")->text(), "Zed");
         t.key(t.app->nameme(), Qt::Key_Escape);
         EXPECT_EQ(t.app->settings().playername, "Zed");
       }}),
    rowName<UnsavedCase>);

struct SwitchCase {
  const char* name;
  const char* white;
  const char* shadow;
  // The Settings bool that the switch sets, read through the pointer as app->settings().*flag.
  bool Settings::*flag;
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class OptionsSwitch : public OptionsWindow, public testing::WithParamInterface<SwitchCase> {};

// Clicking the white label flips it from On to Off and back. The shadow label copies each word,
// and the flag follows.
TEST_P(OptionsSwitch, ClickedTwiceShowsItsFirstWordAgain) {
  const SwitchCase& s = GetParam();
  open();
  click(label(s.white));
  EXPECT_EQ(label(s.white)->text(), "Off");
  EXPECT_EQ(label(s.shadow)->text(), "Off");
  EXPECT_FALSE(app->settings().*s.flag);
  click(label(s.white));
  EXPECT_EQ(label(s.white)->text(), "On");
  EXPECT_EQ(label(s.shadow)->text(), "On");
  EXPECT_TRUE(app->settings().*s.flag);
  // The switches do not light.
  QTest::mouseMove(label(s.white));
  EXPECT_EQ(textColour(label(s.white)), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Switches, OptionsSwitch,
                         testing::Values(SwitchCase{"Sounds", "Label6", "Label5", &Settings::sounds},
                                         SwitchCase{"Indicators", "Label13", "Label14", &Settings::indicators},
                                         SwitchCase{"Identifiers", "Label26", "Label27", &Settings::identifiers}),
                         rowName<SwitchCase>);

// The second press of a double-click counted as a click of its own: a switch flipped back.
TEST_F(OptionsWindow, ADoubleClickFlipsASwitchOnce) {
  open();
  // Both presses of the double-click land on Label6, yet the switch flips only once: it reads Off
  // and sounds is false.
  doubleClick(label("Label6"));
  EXPECT_EQ(label("Label6")->text(), "Off");
  EXPECT_FALSE(app->settings().sounds);
}

// Red and sounds off are chosen but never saved. The new start closes both windows and writes no
// pegcolor key.
TEST_F(OptionsWindow, NewStartPositionYesLosesTheGameAndWritesNothing) {
  open();
  click(child(app->options(), "Image1"));
  click(label("Label6"));
  chooseNewStart();
  EXPECT_EQ(app->options(), nullptr);
  EXPECT_EQ(app->board(), nullptr);
  EXPECT_EQ(readFile(dir / "trelk.ini").find("pegcolor"), std::string::npos);
  // The next board reads the stored settings again.
  click(child(app->menu(), "Label1(4)"));
  EXPECT_EQ(app->settings().pegcolor, 2);
  EXPECT_TRUE(app->settings().sounds);
  EXPECT_EQ(app->game().starthole(), 4);
}

// About hides the options, and its Label1 brings them back with green and indicators Off still
// chosen; the board stays hidden all the while.
TEST_F(OptionsWindow, AboutAndBackKeepsUnsavedChanges) {
  open();
  click(child(app->options(), "Image5"));
  click(label("Label13"));
  clickLabel(app->options(), "Label15");
  EXPECT_FALSE(app->options()->isVisible());
  click(child(app->about(), "Label1"));
  ASSERT_TRUE(app->options()->isVisible());
  EXPECT_EQ(colouredNames(), std::vector<std::string>{"green"});
  EXPECT_EQ(label("Label13")->text(), "Off");
  EXPECT_FALSE(boardWindow()->isVisible());
}

class HelpWindow : public GuiTest {};

// Paths in files that end in '/' become directories; all others become small RTF files in the
// temporary directory.
struct HelpFileCase {
  const char* name;
  QStringList languages;
  std::vector<const char*> files;  // beside the program
  const char* chosen;
};
void PrintTo(const HelpFileCase& c, std::ostream* out) { *out << c.name; }

class HelpFile : public testing::TestWithParam<HelpFileCase> {};

// helpFileName checks the languages in the player's order and stops at the first that names an
// existing help_<code>.rtf file. With no match it returns help.rtf, whether or not that file
// exists.
TEST_P(HelpFile, IsThatOfThePlayersFirstLanguageWithOneElseEnglish) {
  const HelpFileCase& c = GetParam();
  TempDir dir;
  for (const char* file : c.files) {
    const std::string name = file;
    // The trailing slash is cut off, so "help_de.rtf/" makes a directory named help_de.rtf.
    if (name.ends_with('/'))
      std::filesystem::create_directory(dir / name.substr(0, name.size() - 1));
    else
      writeFile(dir / name, "{\\rtf1 x}");
  }
  EXPECT_EQ(helpFileName(c.languages, dir.path()), c.chosen);
}

// As the rows show: "de-AT" and "fr_CA" use only their first part, "ES-es" is read as es, a first
// English beats a later German, a directory is no file, and a code such as "../de", "d" or "C" is
// never used.
INSTANTIATE_TEST_SUITE_P(
    Languages, HelpFile,
    testing::Values(
        HelpFileCase{"German", {"de"}, {"help.rtf", "help_de.rtf", "help_fr.rtf"}, "help_de.rtf"},
        HelpFileCase{"GermanOfAustria", {"de-AT", "en"}, {"help.rtf", "help_de.rtf"}, "help_de.rtf"},
        // As QLocale may write it.
        HelpFileCase{"CanadianFrench", {"fr_CA"}, {"help.rtf", "help_fr.rtf"}, "help_fr.rtf"},
        HelpFileCase{"UpperCaseCode", {"ES-es"}, {"help.rtf", "help_es.rtf"}, "help_es.rtf"},
        HelpFileCase{"PortugueseHasNone", {"pt-BR"}, {"help.rtf", "help_de.rtf"}, "help.rtf"},
        HelpFileCase{"TheNextLanguageHasOne", {"pt-BR", "pt", "de-DE"}, {"help.rtf", "help_de.rtf"}, "help_de.rtf"},
        HelpFileCase{"EnglishFirstWinsOverALaterGerman", {"en-GB", "de"}, {"help.rtf", "help_de.rtf"}, "help.rtf"},
        HelpFileCase{"TheGermanFileIsMissing", {"de-DE"}, {"help.rtf", "help_fr.rtf"}, "help.rtf"},
        HelpFileCase{"NoLanguages", {}, {"help.rtf", "help_de.rtf"}, "help.rtf"},
        HelpFileCase{"NoFileAtAll", {"de"}, {}, "help.rtf"},
        HelpFileCase{"AFolderByTheGermanName", {"de"}, {"help.rtf", "help_de.rtf/"}, "help.rtf"},
        HelpFileCase{"ACodeThatIsNoLanguage", {"../de", "d", "deutsch", "C"}, {"help.rtf", "help_de.rtf"}, "help.rtf"}),
    rowName<HelpFileCase>);

TEST_F(HelpWindow, ShowsTheHelpOfThePlayersLanguage) {
  // Languages are set before makeApp, so the app starts with French as the player's first choice.
  languages = {"fr-FR", "en"};
  makeApp();
  writeFile(dir / "help.rtf", "{\\rtf1 How to play}");
  writeFile(dir / "help_fr.rtf", "{\\rtf1\\ansi\\ansicpg1252 Comment jouer, et o\\'f9 le jeu garde ses fichiers}");
  toBoard(0);
  clickLabel(boardWindow(), "Label3");
  ASSERT_NE(app->help(), nullptr);
  EXPECT_EQ(app->nohelp(), nullptr);
  // The RTF escape for code page 1252 must come out as the accented character in the expected
  // text, so the file is decoded by its declared code page.
  EXPECT_EQ(child<QTextBrowser>(app->help(), "RichTextBox1")->toPlainText(),
            QStringLiteral("Comment jouer, et o\u00f9 le jeu garde ses fichiers"));
}

TEST_F(HelpWindow, ShowsTheFileAndCloseEnablesTheBoard) {
  // A bold group and a \par give two plain lines, and the formatting adds no characters.
  writeFile(dir / "help.rtf", "{\\rtf1\\ansi {\\b How to play}\\par Jump a peg over its neighbour.}");
  toBoard(0);
  clickLabel(boardWindow(), "Label3");
  ASSERT_NE(app->help(), nullptr);
  EXPECT_EQ(app->nohelp(), nullptr);
  EXPECT_TRUE(app->help()->isVisible());
  auto* text = child<QTextBrowser>(app->help(), "RichTextBox1");
  EXPECT_EQ(text->toPlainText(), "How to play\nJump a peg over its neighbour.");
  EXPECT_TRUE(text->isReadOnly());
  // The board stays disabled while help is open; Label2 closes help and enables the board again.
  EXPECT_FALSE(boardWindow()->isEnabled());
  clickLabel(app->help(), "Label2");
  EXPECT_EQ(app->help(), nullptr);
  EXPECT_TRUE(boardWindow()->isEnabled());
}

TEST_F(HelpWindow, AMissingFileIsReportedThenTheWindowOpensEmpty) {
  toBoard(0);
  clickLabel(boardWindow(), "Label3");
  // The box comes first, over the disabled board, before the help window is up.
  ASSERT_NE(app->nohelp(), nullptr);
  // Only the board and the box are visible: the help window is not built until OK is clicked.
  EXPECT_EQ(visibleWindows(), (std::vector<std::string>{"main", "nohelp"}));
  EXPECT_FALSE(boardWindow()->isEnabled());
  EXPECT_EQ(boxSays(app->nohelp(), "Label2"), "Couldn't seem to locate the help file...|Couldn't seem to locate the help file...");
  const QStringList lines = child<QLabel>(app->nohelp(), "Label6")->text().split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], "The file help.rtf was not found. It should be located");
  EXPECT_EQ(lines[1], "in the same directory as the game. Contact us at");
  EXPECT_EQ(lines[2], app->env().contact + " if you can't find it on your machine.");
  EXPECT_EQ(child<QLabel>(app->nohelp(), "Label4")->text(), "OK");
  clickLabel(app->nohelp(), "Label4");
  EXPECT_EQ(app->nohelp(), nullptr);
  ASSERT_NE(app->help(), nullptr);
  EXPECT_TRUE(app->help()->isVisible());
  EXPECT_FALSE(boardWindow()->isEnabled());
  EXPECT_EQ(child<QTextBrowser>(app->help(), "RichTextBox1")->toPlainText(), "");
  // A distance of up to 1 allows for an odd size that cannot be centred exactly.
  EXPECT_LE((app->help()->geometry().center() - app->help()->screen()->geometry().center()).manhattanLength(), 1);
  clickLabel(app->help(), "Label2");
  EXPECT_TRUE(boardWindow()->isEnabled());
  // Put in place, the file shows on the next "help".
  writeFile(dir / "help.rtf", "{\\rtf1 Found.}");
  clickLabel(boardWindow(), "Label3");
  EXPECT_EQ(app->nohelp(), nullptr);
  EXPECT_EQ(child<QTextBrowser>(app->help(), "RichTextBox1")->toPlainText(), "Found.");
}

// A help.rtf of one paragraph just under the old 16 MiB cap kept the game busy for over 20
// minutes in Qt's text layout: a file over the help cap, or of more paragraphs than Qt can lay
// out at once, is refused, and one at the cap opens and scrolls by keys and by its scroll bar to
// its end. A refused file was then reported as not found, which it was: the box says it is too
// large.
struct CapCase {
  const char* name;
  // A size of 0 selects the row that tests the paragraph limit in place of a size in bytes.
  std::size_t bytes;
  bool shown;
};
constexpr const char* kTooLarge = "The help file is too large...";
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class HelpCap : public HelpWindow, public testing::WithParamInterface<CapCase> {};

TEST_P(HelpCap, RegressionAHelpFileOverItsCapIsReportedAsTooLarge) {
  const CapCase& c = GetParam();
  toBoard(0);
  std::string file = "{\\rtf1 ";
  if (c.bytes == 0) {
    // kMaxHelpParagraphs + 1 short paragraphs: one over the paragraph limit, though only a few
    // bytes each.
    file += QByteArray("x\\par ").repeated(kMaxHelpParagraphs + 1).toStdString() + "}";
  } else {
    // One paragraph of words, the last of them "end.", of the row's size exactly.
    while (file.size() + 12 + 6 <= c.bytes) file += "Jump a peg. ";
    file += std::string(c.bytes - file.size() - 5, 'x') + "end.}";
    ASSERT_EQ(file.size(), c.bytes);
  }
  writeFile(dir / "help.rtf", file);

  clickLabel(boardWindow(), "Label3");
  // The help window exists in both paths: a refused file opens it empty once the box is closed.
  ASSERT_NE(app->help(), nullptr);
  auto* text = child<QTextBrowser>(app->help(), "RichTextBox1");
  if (!c.shown) {
    // A refused file gets the too-large box, with its own title, first line and contact line, and
    // not the not-found text.
    ASSERT_NE(app->nohelp(), nullptr);
    EXPECT_EQ(app->nohelp()->windowTitle().toStdString(), kTooLarge);
    EXPECT_EQ(boxSays(app->nohelp(), "Label2").toStdString(), std::string(kTooLarge) + "|" + kTooLarge);
    const QStringList lines = child<QLabel>(app->nohelp(), "Label6")->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toStdString(), "The file help.rtf is too large to be shown. It should be");
    EXPECT_EQ(lines[2].toStdString(), (app->env().contact + " if you need a fresh copy.").toStdString());
    clickLabel(app->nohelp(), "Label4");
    EXPECT_TRUE(app->help()->isVisible());
    EXPECT_EQ(text->toPlainText(), "");
  } else {
    EXPECT_EQ(app->nohelp(), nullptr);
    EXPECT_TRUE(text->toPlainText().endsWith("xend."));
    QScrollBar* bar = text->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    // End must scroll to the scroll bar's maximum and Home back to 0; flush lets the layout and
    // scrolling finish before the value is read.
    QTest::keyClick(text, Qt::Key_End);
    flush();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "End shows the end";
    QTest::keyClick(text, Qt::Key_Home);
    flush();
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    flush();
    // The last line lies in the view once the bar is at its end.
    const QTextBlock last = text->document()->lastBlock();
    const QRectF lastLine = text->document()->documentLayout()->blockBoundingRect(last);
    // With the bar at its end, the last block's bottom, less the scroll offset, lies between 0 and
    // the viewport height, so the final line can be seen.
    EXPECT_LE(lastLine.bottom() - bar->value(), text->viewport()->height());
    EXPECT_GE(lastLine.bottom() - bar->value(), 0);
  }
  clickLabel(app->help(), "Label2");
  ASSERT_EQ(app->help(), nullptr);
}

// The cap itself is shown and one byte over it is refused; the 8 MiB row is refused with the same
// box.
INSTANTIATE_TEST_SUITE_P(Sizes, HelpCap,
                         testing::Values(CapCase{"AtTheCap", kMaxHelpBytes, true},
                                         CapCase{"OverTheCap", kMaxHelpBytes + 1, false},
                                         CapCase{"EightMiBThatFroze", std::size_t{8} << 20, false},
                                         // Short ones, well within the cap.
                                         CapCase{"TooManyParagraphs", 0, false}),
                         rowName<CapCase>);

}  // namespace
}  // namespace trelk::test
