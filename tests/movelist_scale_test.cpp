// SPDX-License-Identifier: GPL-3.0-or-later
// The move list's lines at the screen scale this process runs at: CTest runs these tests once
// for each QT_SCALE_FACTOR of 1, 1.25, 1.5 and 2, as text is measured unhinted once scaled.
#include <QListWidget>
#include <QScrollBar>

#include "tests/board_helpers.h"
#include "tests/gui_fixture.h"

namespace trelk::test {
namespace {

// Every line the game can write in the list.
std::vector<QString> everyLine() {
  std::vector<QString> lines{QStringLiteral("Move undone")};
  for (int from = 0; from < kHoleCount; ++from)
    for (int to = 0; to < kHoleCount; ++to)
      if (const std::optional<Jump> jump = jumpFromTo(from, to)) lines.push_back(QString::fromStdString(moveText(*jump)));
  return lines;
}

class MoveListScale : public GuiTest {
 protected:
  QListWidget* list() { return child<QListWidget>(boardWindow(), "List1"); }

  // Plays `from` -> `to` and its undo until the list scrolls.
  void fillWith(int from, int to) {
    for (int i = 0; i < 12; ++i) {
      clickHole(from);
      clickHole(to);
      boardWindow()->undo();
      flush();
    }
    ASSERT_TRUE(waitFor([this] { return list()->verticalScrollBar()->isVisible(); })) << "no scroll bar";
  }

  // Every line fits beside the scroll bar, padding and all, as the list lays it out.
  void expectEveryLineWhole(const QString& line) {
    SCOPED_TRACE(line.toStdString());
    ASSERT_GT(list()->findItems(line, Qt::MatchExactly).size(), 0);
    EXPECT_LE(list()->sizeHintForColumn(0), list()->viewport()->width())
        << "viewport " << list()->viewport()->width() << " px at scale " << boardWindow()->devicePixelRatioF();
  }
};

// At 1.25 the unhinted bold text was wider than the list beside its scroll bar, and
// "Peg 12 to hole 10" lost its last digit.
TEST_F(MoveListScale, TheWidestLinesFitBesideTheScrollBar) {
  const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
  toBoard(9);
  ASSERT_DOUBLE_EQ(boardWindow()->devicePixelRatioF(), scale) << "the scale did not reach the board window";

  fillWith(11, 9);
  expectEveryLineWhole(QStringLiteral("Peg 12 to hole 10"));

  const QFontMetricsF metrics(list()->font());
  QString widest;
  for (const QString& line : everyLine())
    if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(widest)) widest = line;
  const QStringList words = widest.split(' ');
  ASSERT_EQ(words.size(), 5) << widest.toStdString();  // "Peg A to hole B"
  const int from = words[1].toInt() - 1, to = words[4].toInt() - 1;
  Holes holes{};
  holes.fill(true);
  holes[static_cast<std::size_t>(to)] = false;
  setPosition(holes);
  fillWith(from, to);
  expectEveryLineWhole(widest);
}

}  // namespace
}  // namespace trelk::test
