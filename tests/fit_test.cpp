// SPDX-License-Identifier: GPL-3.0-or-later
// Every word of every window fits its box in every language: the windows have fixed sizes and
// shapes, so a longer word must wrap or shrink, never run past its box or lose letters.
#include <ostream>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QTextLayout>
#include <QTranslator>
#include <cstdio>
#include <functional>
#include <set>
#include <sstream>

#include "layout/windows.h"
#include "rules/board.h"
#include "store/readfile.h"
#include "tests/gui_fixture.h"
#include "tests/languages.h"
#include "ui/gamewords.h"
#include "ui/help.h"
#include "ui/platform/language.h"
#include "ui/widgets/twips.h"

namespace trelk::test {
namespace {

struct Language {
  const char* name;
  // A catalogue file loaded as is (the pseudo-language, which the player can never choose), or
  // empty for the game's own catalogue of `name`.
  const char* file;
  // A real language's every word must fit. The pseudo-language's 40 % is more than some boxes
  // the design sized to their English word can take at any legible size: there a text that does
  // not fit must at least have been shrunk to the floor, and it is listed for the wording.
  bool strict = true;
};

// Names the row in test listings by its language alone.
void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

// The words a label is given after its window is built, with the translation of each.
struct LaterWords {
  const char* window;
  const char* label;
  const char* context;
  std::vector<const char*> sources;
  // Set with setCaption, as the options' switches are; else with setText, as the countdown is.
  bool caption;
};

const LaterWords kLaterWords[] = {
    {"main", "Label14", "Main", {"Ready...", "Set...", "GO!"}, true},
    {"options", "Label6", "trelk::Options", {"On", "Off"}, true},
    {"options", "Label13", "trelk::Options", {"On", "Off"}, true},
    {"options", "Label26", "trelk::Options", {"On", "Off"}, true},
};

// Labels that stand side by side, or stacked as one block: a row keeps one letter size, so no
// label of it stands smaller (and, set from the top, higher) than its neighbours.
struct EvenRow {
  const char* window;
  std::vector<const char*> labels;
};

const EvenRow kEvenRows[] = {
    {"main", {"Label9", "Label7", "Label5", "Label3", "Label2"}},
    {"message", {"Label4", "Label6"}},
    {"busted", {"Label4", "Label5"}},
    {"newstart", {"Label4", "Label6"}},
    {"hiscore", {"Label15", "Label14"}},
    {"options", {"Label4", "Label11", "Label24"}},
    {"options", {"Label6", "Label13", "Label26"}},
    {"options", {"Label15", "Label8"}},
    {"options", {"Label17", "Label18", "Label19", "Label20", "Label21"}},
};

// Each action label with the layout's box it stands on: a click anywhere on that plate reaches it,
// whatever the width of the word on it.
struct Plate {
  const char* window;
  const char* label;
  layout::Rect box;
};

namespace board = layout::board;
namespace options = layout::options;

const Plate kPlates[] = {
    {"main", "Label12", board::kUndo.white},
    {"main", "Label9", board::kRestart.white},
    {"main", "Label7", board::kBestTimes.white},
    {"main", "Label5", board::kOptions.white},
    {"main", "Label3", board::kHelp.white},
    {"main", "Label2", board::kExit.white},
    {"main", "Timelbl", board::kClock},
    {"message", "Label4", layout::message::kYes.white},
    {"message", "Label6", layout::message::kNo.white},
    {"newstart", "Label4", layout::newstart::kYes.white},
    {"newstart", "Label6", layout::newstart::kNo.white},
    {"nowin", "Label4", layout::nowin::kOk.white},
    {"nohelp", "Label4", layout::nohelp::kOk.white},
    {"help", "Label2", layout::help::kClose.white},
    {"hiscore", "Label15", layout::hiscore::kClear.white},
    {"hiscore", "Label14", layout::hiscore::kClose.white},
    {"options", "Label6", options::kSwitches[0].onOff.white},
    {"options", "Label13", options::kSwitches[1].onOff.white},
    {"options", "Label26", options::kSwitches[2].onOff.white},
    {"options", "Label22", options::kChangeName.white},
    {"options", "Label9", options::kNewStart.white},
    {"options", "Label15", options::kAbout.white},
    {"options", "Label8", options::kClose.white},
};

// The captions whose shadow lies furthest off: shrunk, they read as a doubled first letter over
// a shadow the size of the English one, so they keep the design's size in every language.
struct DesignSize {
  const char* window;
  const char* label;
};

const DesignSize kDesignSizes[] = {
    {"message", "Label2"}, {"message", "Label4"}, {"message", "Label6"},
    {"busted", "Label4"},  {"busted", "Label5"},
};


class Fit : public GuiTest, public testing::WithParamInterface<Language> {
 public:
  void SetUp() override {
    const Language& language = GetParam();
    if (std::string(language.name) == "en") {
      useLanguage({});
    } else if (*language.file) {
      translator_ = std::make_unique<QTranslator>();
      ASSERT_TRUE(translator_->load(QString::fromUtf8(language.file))) << language.file;
      QCoreApplication::installTranslator(translator_.get());
    } else {
      ASSERT_EQ(useLanguage({QString::fromLatin1(language.name)}), QString::fromLatin1(language.name));
    }
    // The catalogues were once built empty and every window stayed English: a fit measured
    // then says nothing of the language.
    if (std::string(language.name) != "en") {
      ASSERT_NE(QCoreApplication::translate("trelk::Options", "Close"), QStringLiteral("Close")) << "nothing translated";
    }
    GuiTest::SetUp();
  }
  void TearDown() override {
    GuiTest::TearDown();
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    useLanguage({});
  }

 protected:
  // Where the text of `label` lies when it reads `text`, in its window's pixels.
  static QRect textRect(const QLabel* label, const QString& text) {
    int flags = int(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect at = label->geometry();
    return label->fontMetrics().boundingRect(at, flags, text);
  }

  // Each line of `text` as `label` lays it out; a word wider than the box shows as a line wider
  // than it.
  // A centred label is centred on its box's middle pixel, which puts an English word exactly as
  // wide as its box one pixel off to the left ("Clear", "Yes"): that pixel is the design's.
  static bool fitsBox(const QLabel* label, const QString& text, const QRect& box) {
    const int slack = (label->alignment() & Qt::AlignHCenter) ? 1 : 0;
    return box.adjusted(-slack, 0, slack, 0).contains(textRect(label, text));
  }

  // Expects `text` of `label` inside `box`, or, for the pseudo-language, shrunk to the floor.
  void expectFits(const QLabel* label, const QString& text, const QRect& box, const std::string& where) {
    if (fitsBox(label, text, box)) return;
    std::ostringstream what;
    what << GetParam().name << ": \"" << text.toStdString() << "\" in " << where << ": text "
         << describe(textRect(label, text)) << ", box " << describe(box) << ", " << label->font().pointSizeF() << " pt";
    if (GetParam().strict) {
      ADD_FAILURE() << what.str();
    } else {
      EXPECT_DOUBLE_EQ(label->font().pointSizeF(), kFloorPoints) << what.str() << ": not shrunk to the floor";
      std::printf("does not fit at the floor: %s\n", what.str().c_str());
    }
  }

  // Fails for each label of `window` whose text leaves its box, naming the language, the text
  // and the label.
  void expectLabelsFit(QWidget* window) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    const QRect whole = window->rect();
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->isVisibleTo(window)) continue;
      const QRect box = labelBox(label);
      EXPECT_TRUE(whole.contains(box)) << label->objectName().toStdString() << " box leaves the window";
      expectFits(label, label->text(), box, (window->objectName() + "." + label->objectName()).toStdString());
      // A shadow fitted apart from its text stood beside it, larger, under a shrunk word.
      if (auto* shadow = qobject_cast<QLabel*>(label->property("trelkShadow").value<QObject*>())) {
        EXPECT_EQ(shadow->font(), label->font()) << GetParam().name << ": " << window->objectName().toStdString() << "."
                                                 << label->objectName().toStdString() << "'s shadow has another size";
        // The shadow lies as far off its text as in English, whatever the word.
        const QPoint designed = designOffset(label, shadow);
        EXPECT_EQ(textRect(shadow, shadow->text()).topLeft() - textRect(label, label->text()).topLeft(), designed)
            << GetParam().name << ": " << window->objectName().toStdString() << "." << label->objectName().toStdString()
            << "'s shadow moved off the design's offset";
      }
    }
    expectRowsEven(window);
    if (!GetParam().strict) return;
    for (const DesignSize& d : kDesignSizes) {
      if (window->objectName() != QLatin1String(d.window)) continue;
      auto* label = child<QLabel>(window, d.label);
      ASSERT_NE(label, nullptr) << d.label;
      EXPECT_DOUBLE_EQ(label->font().pointSizeF(), designPoints(label))
          << GetParam().name << ": \"" << label->text().toStdString() << "\" in " << d.window << "." << d.label
          << " was shrunk under its shadow";
    }
  }

  // Where the design puts a shadow against its text: the offset of their boxes' left edges, or
  // of their middles for centred text.
  static QPoint designOffset(const QLabel* white, const QLabel* shadow) {
    const QRect w = labelBox(white), s = labelBox(shadow);
    if (white->alignment() & Qt::AlignHCenter) return {s.center().x() - w.center().x(), s.top() - w.top()};
    return s.topLeft() - w.topLeft();
  }

  static double designPoints(const QLabel* label) { return label->property("trelkPoints").toDouble(); }

  // Each row of `window` in kEvenRows takes one size.
  void expectRowsEven(QWidget* window) {
    for (const EvenRow& row : kEvenRows) {
      if (window->objectName() != QLatin1String(row.window)) continue;
      std::ostringstream sizes;
      std::set<double> points;
      for (const char* name : row.labels) {
        auto* label = child<QLabel>(window, name);
        ASSERT_NE(label, nullptr) << name;
        points.insert(label->font().pointSizeF());
        sizes << " " << name << " \"" << label->text().toStdString() << "\" " << label->font().pointSizeF() << " pt";
      }
      EXPECT_EQ(points.size(), 1u) << GetParam().name << ": a row of " << row.window << " is uneven:" << sizes.str();
    }
  }

  static std::string describe(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
           std::to_string(r.y());
  }

  // Each later word of `w`, as the game would set it, fits its label's box.
  void expectLaterWordsFit(QWidget* window, const LaterWords& w) {
    auto* label = child<QLabel>(window, w.label);
    ASSERT_NE(label, nullptr) << w.label;
    const QString before = label->text();
    for (const char* source : w.sources) {
      const QString text = QCoreApplication::translate(w.context, source);
      if (w.caption) {
        setCaption(label, text);
      } else {
        label->setText(text);
      }
      expectFits(label, text, labelBox(label), std::string(w.window) + "." + w.label);
      if (w.caption) expectRowsEven(window);
    }
    if (w.caption) setCaption(label, before);
    else label->setText(before);
  }

  void visitWindows(const std::function<void(QWidget*)>& check);

  std::unique_ptr<QTranslator> translator_;
};

// The fit is measured with the font the game draws with: the layout's face itself, not a
// stand-in the system picked, or the measure is not the player's.
TEST_P(Fit, TheWindowsFontIsTheLayoutsFace) {
  const QFontInfo info(labelFont(layout::kTextPoints, true));
  EXPECT_EQ(info.family(), QString::fromLatin1(layout::kFontFamily));
}

// Opens every window in turn, as a game does, and hands each to `check`.
void Fit::visitWindows(const std::function<void(QWidget*)>& check) {
  app->start();
  check(app->title());
  app->splashDone();
  flush();
  check(app->nameme());
  app->nameEntered(QStringLiteral("Ann"));
  flush();
  check(app->menu());
  click(child(app->menu(), "Label1(0)"));
  ASSERT_NE(boardWindow(), nullptr);
  check(boardWindow());
  app->askQuit();
  flush();
  check(app->message());
  app->quitNo();
  flush();
  app->noWin();
  flush();
  check(app->nowin());
  app->noWinSeen();
  flush();
  // No help.rtf in the test's folder: the missing-help box, then the empty help window.
  app->openHelp();
  flush();
  check(app->nohelp());
  app->helpMissingSeen();
  flush();
  check(app->help());
  app->helpClosed();
  flush();
  // A help file over its cap: the box says it is too large, in longer words.
  writeFile(dir / "help.rtf", std::string(kMaxHelpBytes + 1, 'x'));
  app->openHelp();
  flush();
  ASSERT_EQ(app->help()->loaded(), HelpLoad::TooLarge);
  check(app->nohelp());
  app->helpMissingSeen();
  flush();
  app->helpClosed();
  flush();
  app->openBestTimes();
  flush();
  check(app->hiscore());
  app->bestTimesClosed();
  flush();
  app->openOptions();
  flush();
  check(app->options());
  app->chooseNewStart();
  flush();
  check(app->newstart());
  app->newStartNo();
  flush();
  app->openAbout();
  flush();
  check(app->about());
  app->aboutClosed();
  app->optionsClosed();
  flush();
}

TEST_P(Fit, EveryLabelOfEveryWindowFitsItsBox) {
  visitWindows([this](QWidget* window) {
    expectLabelsFit(window);
    for (const LaterWords& w : kLaterWords)
      if (window->objectName() == QLatin1String(w.window)) expectLaterWordsFit(window, w);
  });
}

// In French a click in the middle of the undo plate did nothing: the label had shrunk to its
// short word "annuler", and only a click on the word undid.
TEST_P(Fit, EveryActionLabelTakesClicksOnItsWholePlate) {
  visitWindows([this](QWidget* window) {
    for (const Plate& plate : kPlates) {
      if (window->objectName() != QLatin1String(plate.window)) continue;
      QWidget* label = child(window, plate.label);
      ASSERT_NE(label, nullptr) << plate.label;
      const QRect box = twipRect(plate.box).adjusted(1, 1, -1, -1);
      for (const QPoint at : {box.center(), box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        EXPECT_EQ(window->childAt(at), label)
            << GetParam().name << ": " << plate.window << "." << plate.label << " \""
            << qobject_cast<QLabel*>(label)->text().toStdString() << "\" takes no click at " << at.x() << "," << at.y()
            << " of its plate " << describe(box);
    }
  });
}

// The count-in's words, set from the left, the middle and the right of their line, keep clear
// of the minimise square and the raised rim the art gives it.
TEST_P(Fit, TheCountInKeepsClearOfTheMinimiseSquare) {
  toBoard(0);
  auto* countdown = child<QLabel>(boardWindow(), "Label14");
  QWidget* minimise = child(boardWindow(), "Label15");
  ASSERT_NE(countdown, nullptr);
  ASSERT_NE(minimise, nullptr);
  const QRect square = minimise->geometry().adjusted(-2, -2, 2, 2);
  // Each step the countdown's timer shows, until it has shown GO!
  std::set<QString> shown;
  for (int tick = 0; tick < 4 && shown.size() < 3; ++tick) {
    if (tick > 0) app->game().countdownTick(now);
    if (!countdown->isVisible()) continue;
    shown.insert(countdown->text());
    const QRect drawn = textRect(countdown, countdown->text());
    EXPECT_FALSE(drawn.intersects(square)) << GetParam().name << ": \"" << countdown->text().toStdString()
                                           << "\" drawn at " << describe(drawn) << " over the minimise square "
                                           << describe(square);
    expectFits(countdown, countdown->text(), labelBox(countdown), "main.Label14");
  }
  EXPECT_EQ(shown.size(), 3u) << "the countdown did not show its three steps";
}

TEST_P(Fit, TheStuckOfferFitsItsBox) {
  toBoard(0);
  Holes holes{};
  holes[0] = holes[1] = holes[14] = true;
  app->game().setPosition(holes);
  clickHole(0);
  clickHole(2);  // 1 over 2 into 3 leaves two pegs that cannot move
  ASSERT_TRUE(waitFor([this] { return app->busted() && app->busted()->isVisible(); }));
  expectLabelsFit(app->busted());
}

// The move list as on the board, its scroll bar shown: every line it holds lies beside the bar.
TEST_P(Fit, TheMoveListsLinesFitBesideItsScrollBar) {
  toBoard(9);
  auto* list = child<QListWidget>(boardWindow(), "List1");
  ASSERT_NE(list, nullptr);
  // "Peg 12 to hole 10", the longest of its family, and "Move undone", until the list scrolls.
  for (int i = 0; i < 12; ++i) {
    clickHole(11);
    clickHole(9);
    boardWindow()->undo();
    flush();
  }
  ASSERT_TRUE(waitFor([list] { return list->verticalScrollBar()->isVisible(); })) << "no scroll bar";
  ASSERT_GT(list->count(), 2);
  const int width = list->viewport()->width();
  const QFontMetrics metrics(list->font());
  for (int row = 0; row < list->count(); ++row) {
    const QString line = list->item(row)->text();
    // A long line may wrap: each of its words fits the width, and its row is tall enough for
    // the lines the wrap makes.
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
      EXPECT_LE(metrics.horizontalAdvance(word), width)
          << GetParam().name << ": a word of \"" << line.toStdString() << "\" in main.List1 is wider than its "
          << width << " px viewport";
    const int need = metrics.boundingRect(QRect(0, 0, width - 2, 10000), Qt::TextWordWrap, line).height();
    const int have = list->visualRect(list->model()->index(row, 0)).height();
    EXPECT_LE(need, have) << GetParam().name << ": \"" << line.toStdString() << "\" in main.List1 needs " << need
                          << " px of height, its row has " << have;
  }
}

// The list laid a row out once, at the width it had then: a line that took one row before the
// scroll bar appeared kept that height once the bar narrowed the list, and lost its end ("Pion 3
// vers tro…"). Each line is played first, so its row is laid out without the bar, then the list
// is filled until the bar shows; every row must then hold its wrapped line, and no wrapped line
// may leave a number alone.
TEST_P(Fit, TheMoveListsRowsGrowWhenItsScrollBarNarrowsIt) {
  toBoard(0);
  auto* list = child<QListWidget>(boardWindow(), "List1");
  ASSERT_NE(list, nullptr);
  const QFontMetrics metrics(list->font());
  const int wide = list->viewport()->width();
  // The line whose wrap the bar changes, if the language has one; else its widest.
  const Jump* chosen = &JumpTable[0];
  for (const Jump& jump : JumpTable) {
    const QString line = moveLineText(jump);
    const auto rows = [&](int width) {
      return metrics.boundingRect(QRect(0, 0, width - 2, 10000), Qt::TextWordWrap, line).height();
    };
    if (rows(wide) != rows(wide - 8)) {
      chosen = &jump;
      break;
    }
    if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(moveLineText(*chosen))) chosen = &jump;
  }
  Holes holes{};
  holes.fill(true);
  holes[static_cast<std::size_t>(chosen->to)] = false;
  setPosition(holes);
  for (int i = 0; i < 12; ++i) {
    clickHole(chosen->from);
    clickHole(chosen->to);
    boardWindow()->undo();
    flush();
  }
  ASSERT_TRUE(waitFor([list] { return list->verticalScrollBar()->isVisible(); })) << "no scroll bar";
  const int width = list->viewport()->width();
  ASSERT_LT(width, wide);
  for (int row = 0; row < list->count(); ++row) {
    const QString line = list->item(row)->text();
    SCOPED_TRACE(line.toStdString());
    const int need = metrics.boundingRect(QRect(0, 0, width - 2, 10000), Qt::TextWordWrap, line).height();
    EXPECT_LE(need, list->visualRect(list->model()->index(row, 0)).height()) << "row " << row;
    QTextLayout layout(line, list->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine wrapped = layout.createLine(); wrapped.isValid(); wrapped = layout.createLine()) {
      wrapped.setLineWidth(width - 2);
      bool number = false;
      const QString part = line.mid(wrapped.textStart(), wrapped.textLength()).trimmed();
      part.toInt(&number);
      EXPECT_FALSE(number) << "the number " << part.toStdString() << " stands alone on a line";
    }
    layout.endLayout();
  }
}

// English, each of the game's languages, and the pseudo-language.
std::vector<Language> languages() {
  std::vector<Language> rows{Language{"en", ""}};
  for (const std::string& code : gameLanguages()) rows.push_back(Language{code.c_str(), ""});
  rows.push_back(Language{"pseudo", TRELK_PSEUDO_QM, false});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Languages, Fit, testing::ValuesIn(languages()),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trelk::test
