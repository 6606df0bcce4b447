// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: chosen from the desktop's, shown in the windows, and kept out of the
// files the game writes.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QProcess>
#include <fstream>
#include <sstream>

#include "tests/board_helpers.h"
#include "tests/gui_fixture.h"
#include "ui/platform/language.h"

namespace trelk::test {
namespace {

using Windows = std::vector<std::string>;

// The language a real start picks: the probe runs with only the row's variables set.
struct LanguageCase {
  // Becomes the test's name suffix through the name generator of the instantiation below.
  const char* name;
  // Set in the probe's environment after LANGUAGE, LC_ALL, LC_MESSAGES and LANG have all been
  // removed, so an empty list means none of the four is set.
  std::vector<std::pair<const char*, const char*>> variables;
  const char* loaded;  // "" for English
  const char* quit;    // the "Quit?" box's question
};

// Each row traces one choice; for example LanguageListSkipsUnknown gives "fi:fr:de" and expects
// "fr", so fi is passed over and fr wins by coming before de, while EnglishFirstKeepsEnglish
// expects "" because en_GB comes before de.
const LanguageCase kLanguageCases[] = {
    {"LanguageListFirstWithCatalogue", {{"LANGUAGE", "de:fr"}, {"LANG", "fr_FR.UTF-8"}}, "de", "Beenden?"},
    {"LanguageListSkipsUnknown", {{"LANGUAGE", "fi:fr:de"}}, "fr", "Quitter\u00a0?"},
    {"LangAlone", {{"LANG", "fr_FR.UTF-8"}}, "fr", "Quitter\u00a0?"},
    {"LcAllOverLang", {{"LC_ALL", "es_ES.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es", "¿Salir?"},
    {"LcMessagesOverLang", {{"LC_MESSAGES", "de_AT.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "de", "Beenden?"},
    {"RegionCodeLanguage", {{"LANGUAGE", "pt_BR"}}, "pt_BR", "Sair?"},
    {"RegionCodeLang", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR", "Sair?"},
    {"FlemishDesktopGetsDutch", {{"LANG", "nl_BE.UTF-8"}}, "nl", "Stoppen?"},
    {"EnglishFirstKeepsEnglish", {{"LANGUAGE", "en_GB:de"}}, "", "Quit?"},
    {"LangItalian", {{"LANG", "it_IT.UTF-8"}}, "it", "Esci?"},
    {"LangPolish", {{"LANG", "pl_PL.UTF-8"}}, "pl", "Wyj\u015b\u0107?"},
    {"UnknownIsEnglish", {{"LANG", "fi_FI.UTF-8"}}, "", "Quit?"},
    {"NothingSetIsEnglish", {}, "", "Quit?"},
};

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

// The probe runs as its own process, so it starts with exactly the row's variables while this
// process keeps its own environment and language.
TEST_P(LanguageChoice, PicksTheFirstLanguageWithACatalogue) {
  const LanguageCase& c = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removing the four variables stops the host's locale from leaking into a row; the offscreen
  // platform lets the probe's QApplication start without a display.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const auto& [name, value] : c.variables) environment.insert(QString::fromLatin1(name), QString::fromUtf8(value));
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(TRELK_LANGUAGE_PROBE), {});
  ASSERT_TRUE(probe.waitForFinished(30000));
  ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  // The probe prints the languages joined by ':', the loaded catalogue and the translated
  // question; its trailing newline adds an empty fourth element, hence at least three.
  const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[1], QString::fromUtf8(c.loaded)) << "languages: " << lines[0].toStdString();
  EXPECT_EQ(lines[2], QString::fromUtf8(c.quit));
}

INSTANTIATE_TEST_SUITE_P(Desktop, LanguageChoice, testing::ValuesIn(kLanguageCases),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(UseLanguage, TakesTheFirstListedLanguageWithACatalogueAndReplacesTheLastChoice) {
  // "ja-JP" has no catalogue and "es-MX" falls back to "es"; each later call replaces the
  // translator, so "Yes" reads "Sí", then "Ja", then English again after the empty list.
  EXPECT_EQ(useLanguage({"ja-JP", "es-MX", "de"}), "es");
  EXPECT_EQ(QCoreApplication::translate("trelk::YesNoBox", "Yes"), "Sí");
  EXPECT_EQ(useLanguage({"de-CH"}), "de");
  EXPECT_EQ(QCoreApplication::translate("trelk::YesNoBox", "Yes"), "Ja");
  EXPECT_EQ(useLanguage({}), "");
  EXPECT_EQ(QCoreApplication::translate("trelk::YesNoBox", "Yes"), "Yes");
}

// The windows as a German desktop shows them.
class GermanTest : public GuiTest {
 public:
  // German is chosen before GuiTest::SetUp builds the windows, so they are made in German;
  // TearDown goes back to English afterwards, so later tests start from English.
  void SetUp() override {
    ASSERT_EQ(useLanguage({"de-DE"}), "de");
    GuiTest::SetUp();
  }
  void TearDown() override {
    GuiTest::TearDown();
    useLanguage({});
  }
};

TEST_F(GermanTest, BoardOptionsAndQuitBoxSpeakGerman) {
  toBoard(0);
  Main* board = boardWindow();
  EXPECT_EQ(child<QLabel>(board, "Label12")->text(), "Rückgängig");
  EXPECT_EQ(child<QLabel>(board, "Label9")->text(), "Neu");
  EXPECT_EQ(child<QLabel>(board, "Label2")->text(), "Aus");
  // Holes are numbered from 1 and named by what they hold: hole(1) holds a peg ("Stift 2"), and
  // the empty hole(0) is "Loch 1".
  EXPECT_EQ(board->hole(1)->accessibleName(), "Stift 2");
  EXPECT_EQ(board->hole(0)->accessibleName(), "Loch 1");
  EXPECT_EQ(child<QListWidget>(board, "List1")->accessibleName(), "Züge");
  // The window's title is the game's name in every language.
  EXPECT_EQ(board->windowTitle(), "TAMBLO!'s Trelk");

  clickLabel(board, "Label5");
  ASSERT_NE(app->options(), nullptr);
  EXPECT_EQ(app->options()->windowTitle(), "Optionen");
  EXPECT_EQ(child<QLabel>(app->options(), "Label4")->text(), "Töne sind");
  EXPECT_EQ(child<QLabel>(app->options(), "Label6")->accessibleName(), "Töne");
  // The word depends on the stored sound setting, so either one is accepted.
  const QString onOff = child<QLabel>(app->options(), "Label6")->text();
  EXPECT_TRUE(onOff == "an" || onOff == "aus") << onOff.toStdString();
  clickLabel(app->options(), "Label8");

  clickLabel(boardWindow(), "Label2");
  ASSERT_NE(app->message(), nullptr);
  EXPECT_EQ(app->message()->windowTitle(), "Beenden?");
  EXPECT_EQ(child<QLabel>(app->message(), "Label2")->text(), "Beenden?");
  EXPECT_EQ(child<QLabel>(app->message(), "Label4")->text(), "Ja");
  EXPECT_EQ(child<QLabel>(app->message(), "Label6")->text(), "Nein");
}

TEST_F(GermanTest, TheHintWithNoWinLeftSaysSoInGerman) {
  toBoard(1);
  // Four countdown ticks, each moving now on by 2, run the countdown out before the pegs are
  // clicked.
  for (int i = 0; i < 4; ++i) app->game().countdownTick(now += 2);
  clickHole(10);
  clickHole(1);  // Peg 11 to hole 2: no win is left
  QTest::keyClick(boardWindow(), Qt::Key_H);
  flush();
  EXPECT_EQ(boxSays(app->nowin(), "Label2"),
            "Tipp|Von hier aus ist kein Sieg mehr möglich. Nimm einen Zug zurück oder starte neu.");
  EXPECT_EQ(child<QLabel>(app->nowin(), "Label4")->text(), "OK");
}

// Reads the file's raw bytes; a missing file gives an empty string.
std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The files after the same game, with the same options changed, in one language.
std::pair<std::string, std::string> filesAfterAGame(const QStringList& languages) {
  useLanguage(languages);
  std::pair<std::string, std::string> files;
  {
    // A local GuiTest with an empty TestBody can be instantiated, so its SetUp and TearDown can be
    // driven by hand inside a helper.
    struct Run : GuiTest {
      void TestBody() override {}
    } run;
    run.SetUp();
    run.toBoard(0);
    Main* window = run.boardWindow();
    // Jumps, an undo, and a colour and a switch changed in the options.
    run.clickHole(5);
    run.clickHole(0);
    run.clickLabel(window, "Label12");
    run.clickHole(3);
    run.clickHole(0);
    run.clickLabel(window, "Label5");
    run.clickLabel(run.app->options(), "Image3");
    run.clickLabel(run.app->options(), "Label6");
    run.clickLabel(run.app->options(), "Label8");
    // A won game files its moves and its time.
    for (int i = 0; i < 4; ++i) run.app->game().countdownTick(run.now += 2);
    run.app->game().clockTick(run.now += 7);
    // Only holes 0 and 1 hold pegs, so the jump from hole 0 to hole 2 wins the game and closes the
    // board.
    run.app->game().setPosition(board("oo............."));
    run.clickHole(0);
    run.clickHole(2);
    EXPECT_EQ(run.app->board(), nullptr);
    files = {fileBytes(run.dir.path() / "trelk.ini"), fileBytes(run.dir.path() / "moves.txt")};
    run.TearDown();
  }
  useLanguage({});
  return files;
}

// Each language against English.
class LanguageFiles : public testing::TestWithParam<const char*> {};

TEST_P(LanguageFiles, TheFilesAreTheSameByteForByteAsInEnglish) {
  // English is run first and must have produced both files, so an empty translated file cannot
  // match by accident.
  const auto english = filesAfterAGame({});
  ASSERT_FALSE(english.first.empty());
  ASSERT_FALSE(english.second.empty());
  const auto translated = filesAfterAGame({QString::fromLatin1(GetParam())});
  EXPECT_EQ(translated.first, english.first);
  EXPECT_EQ(translated.second, english.second);
}

// These are the languages whose written files are compared with English.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageFiles, testing::Values("de", "fr", "es", "it", "pt_BR", "nl", "pl"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The best-times lines were put together in English by the core, so a German table read
// "Ann with ... on ..."; the stored table stays as it was.
TEST_F(GermanTest, BestTimesLinesSpeakGermanAndTheTableIsStoredAsBefore) {
  // The app is dropped before the table is written, and makeApp then builds a new one that reads
  // the table at its start.
  app.reset();
  flush();
  const std::string table = "[Player]\nname=Ann\n[First]\nname=Ann\ntime=00:01:07\ndate=13/12/2026\n";
  {
    std::ofstream(dir.path() / "trelk.ini", std::ios::binary) << table;
  }
  makeApp();
  toBoard(3);
  clickLabel(boardWindow(), "Label7");
  ASSERT_NE(app->hiscore(), nullptr);
  EXPECT_EQ(child<QLabel>(app->hiscore(), "first")->text(), "Ann mit 00:01:07 am 13/12/2026");
  // An empty second place shows "-" in each of its three fields.
  EXPECT_EQ(child<QLabel>(app->hiscore(), "second")->text(), "- mit - am -");
  std::ifstream in(dir.path() / "trelk.ini", std::ios::binary);
  // Opening the best times leaves the stored table the same byte for byte, its English form
  // included.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), table);
}

}  // namespace
}  // namespace trelk::test
