// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's Qt adapter: the reader's model as a QTextDocument (in the GUI tests,
// whose application the fonts need).
#include "ui/widgets/richtext.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "store/readfile.h"
#include "tests/row_name.h"

namespace trelk {
namespace {

// Lists the block's fragments in order. Qt makes each fragment a stretch of text with one
// character format, so the count is the number of format runs, and each entry's charFormat is what
// that run shows.
std::vector<QTextFragment> fragments(const QTextBlock& block) {
  std::vector<QTextFragment> out;
  for (auto it = block.begin(); !it.atEnd(); ++it) out.push_back(it.fragment());
  return out;
}

TEST(RichText, FillsTheDocumentWithQtFormats) {
  QTextDocument doc;
  // The text put in first shows that setRichText replaces what the document held rather than
  // appending to it: only the two paragraphs of the RTF remain.
  doc.setPlainText("old text");
  // \fs32 is in half-points, so the title becomes 16 pt. Colour table entry 0 is the empty one
  // before the first ';', which makes \cf1 the blue (0,0,255). The word plain has no backslash and
  // is text, while \plain further on resets bold, italic, underline, font and colour.
  setRichText(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue255;})"
              R"({\qc\fs32 Title\par}\pard plain \b\i\ul\f0\cf1 blue\plain\line next\par})",
              &doc);
  // Two blocks, one for each \par: the final \par closes the body without leaving an empty block
  // after it.
  ASSERT_EQ(doc.blockCount(), 2);
  EXPECT_EQ(doc.firstBlock().text(), "Title");
  // \line stays inside the paragraph as QChar::LineSeparator, a soft break within one block, while
  // \par starts a new block.
  EXPECT_EQ(doc.lastBlock().text(), QString("plain blue") + QChar::LineSeparator + "next");

  const QTextBlock title = doc.firstBlock();
  EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
  ASSERT_EQ(fragments(title).size(), 1u);
  EXPECT_EQ(fragments(title)[0].charFormat().fontPointSize(), 16.0);

  const QTextBlock body = title.next();
  EXPECT_EQ(body.blockFormat().alignment(), Qt::AlignLeft);
  const std::vector<QTextFragment> parts = fragments(body);
  ASSERT_EQ(parts.size(), 3u);
  // The unformatted run carries no foreground and no font family, so the view's palette and
  // default font decide. Its 12 pt is the reader's default of 24 half-points.
  const QTextCharFormat plain = parts[0].charFormat();
  EXPECT_EQ(parts[0].text(), "plain ");
  EXPECT_EQ(plain.fontWeight(), QFont::Normal);
  EXPECT_FALSE(plain.fontItalic());
  EXPECT_FALSE(plain.fontUnderline());
  EXPECT_EQ(plain.fontPointSize(), 12.0);
  EXPECT_FALSE(plain.hasProperty(QTextFormat::ForegroundBrush)) << "the view chooses the ink";
  EXPECT_FALSE(plain.hasProperty(QTextFormat::FontFamilies));

  const QTextCharFormat blue = parts[1].charFormat();
  EXPECT_EQ(parts[1].text(), "blue");
  EXPECT_EQ(blue.fontWeight(), QFont::Bold);
  EXPECT_TRUE(blue.fontItalic());
  EXPECT_TRUE(blue.fontUnderline());
  EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(blue.fontFamilies().toStringList(), QStringList{"Arial"});

  // After \plain, the line separator and next form one run with the plain format. It is separate
  // from parts[0] only because the blue run lies between them.
  EXPECT_EQ(parts[2].text(), QString(QChar::LineSeparator) + "next");
  // The document's own default font is 12 pt as well, so text without an explicit size matches the
  // runs.
  EXPECT_EQ(doc.defaultFont().pointSizeF(), 12.0);
}

TEST(RichText, LayoutCarriesIndentsSpacingAndTabStops) {
  QTextDocument doc;
  // Twips become pixels at 96 dpi, 1440 twips to the inch, so pixels = twips / 15. That gives
  // \deftab360 24, \li1440 96, \ri720 48, \fi-360 -24, \sb300 20 and \sa150 10.
  setRichText(R"({\rtf1\deftab360\qj\li1440\ri720\fi-360\sb300\sa150 x\par})", &doc);
  EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 24.0);
  const QTextBlockFormat f = doc.firstBlock().blockFormat();
  EXPECT_EQ(f.alignment(), Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(f.leftMargin(), 96.0);  // an inch at 96 dpi
  EXPECT_DOUBLE_EQ(f.rightMargin(), 48.0);
  EXPECT_DOUBLE_EQ(f.textIndent(), -24.0);
  EXPECT_DOUBLE_EQ(f.topMargin(), 20.0);
  EXPECT_DOUBLE_EQ(f.bottomMargin(), 10.0);
  // With the negative first-line indent, the first line starts at 96 - 24 = 72 px. One tab stop 24
  // px past that lands on the 96 px margin, where the wrapped lines begin.
  ASSERT_EQ(f.tabPositions().size(), 1) << "a hanging line's tab goes to the indent";
  EXPECT_DOUBLE_EQ(f.tabPositions()[0].position, 24.0);  // from where the first line starts
}

// A file of the row's name beside nothing else, and what loading it leaves in a document that
// said "untouched".
struct LoadCase {
  // name is the row's name for rowName and PrintTo. file is created inside a fresh temporary
  // directory, loaded is the HelpLoad expected back, and text is the document's plain text
  // afterwards.
  const char* name;
  const char* file;
  QByteArray content;  // null: no such file
  HelpLoad loaded;
  QString text;
};
// GoogleTest prints a failing parameter through PrintTo; printing only the name keeps long file
// contents out of the failure message.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class RichTextFile : public testing::TestWithParam<LoadCase> {};

TEST_P(RichTextFile, LoadsOrIsReportedMissingAndLeavesTheDocument) {
  const LoadCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QTextDocument doc;
  // Seeded text lets the expectations tell a replaced document from one left alone.
  doc.setPlainText("untouched");
  const QString path = dir.filePath(c.file);
  // Null and empty differ here: QByteArray() is null and leaves the path absent, while the Empty
  // row's "" is non-null and writes a zero-byte file.
  if (!c.content.isNull()) {
    // The QFile is closed and flushed when this scope ends, so the bytes are on disk before
    // loadRichText opens the path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.content);
  }
  // loadRichText takes the path as a std::string and reports Shown, Missing or TooLarge. In these
  // rows only Shown replaces the document's text.
  EXPECT_EQ(loadRichText(path.toStdString(), &doc), c.loaded);
  EXPECT_EQ(doc.toPlainText(), c.text);
}

// MostParagraphs writes kMaxHelpParagraphs lines and is shown. Its plain text drops the last
// newline, because that newline ends the final paragraph rather than starting an empty one. One
// line more is TooLarge, and the document keeps its seeded text. An empty file still counts as
// shown and leaves the document empty, and a .txt file comes through as plain lines.
INSTANTIATE_TEST_SUITE_P(
    Files, RichTextFile,
    testing::Values(LoadCase{"Missing", "missing.rtf", QByteArray(), HelpLoad::Missing, "untouched"},
                    LoadCase{"Rtf", "help.rtf", R"({\rtf1 Caf\'e9\par})", HelpLoad::Shown, "Café"},
                    LoadCase{"PlainText", "notes.txt", "plain\nlines", HelpLoad::Shown, "plain\nlines"},
                    LoadCase{"Empty", "empty.rtf", "", HelpLoad::Shown, ""},
                    LoadCase{"MostParagraphs", "most.txt", QByteArray("x\n").repeated(kMaxHelpParagraphs),
                             HelpLoad::Shown, QString("x\n").repeated(kMaxHelpParagraphs).chopped(1)},
                    LoadCase{"TooManyParagraphs", "many.txt", QByteArray("x\n").repeated(kMaxHelpParagraphs + 1),
                             HelpLoad::TooLarge, "untouched"}),
    test::rowName<LoadCase>);

TEST(RichText, ADirectoryIsNoFileToLoad) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QTextDocument doc;
  doc.setPlainText("untouched");
  // A directory exists at the path, yet it is reported Missing, the same as no file at all.
  EXPECT_EQ(loadRichText(dir.path().toStdString(), &doc), HelpLoad::Missing);
  EXPECT_EQ(doc.toPlainText(), "untouched");
}

// A help.rtf of one long paragraph reached Qt as one block, whose layout takes time growing
// faster than its length, and froze the game: no block handed to the document is longer than
// kMaxBlockChars, and the pieces keep the paragraph's text, formats and layout.
TEST(RichText, RegressionALongParagraphReachesQtInBoundedBlocks) {
  // n is the block bound as an int, so every repeat count below is a multiple of it and each
  // case's text is longer than one block may hold.
  const int n = static_cast<int>(kMaxBlockChars);
  // times repeats unit count times; for example, "Jump a peg. " n times is 12n characters.
  const auto times = [](const std::string& unit, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += unit;
    return out;
  };
  // words must be cut at spaces. oneWord has 3n + 1 letters and no space, so it is cut at the
  // bound. aRunPerLetter alternates a bold a with a plain b over 4n letters, making each letter
  // its own run. surrogatePairs puts one x before n four-byte emoji, 2n + 1 UTF-16 units, so a cut
  // at a fixed offset may land inside a pair.
  const struct {
    const char* name;
    std::string body;  // the paragraph's RTF
    QString text;      // its text
    QChar bold;        // the letter shown bold, if any
    bool cutAtSpaces;
  } cases[] = {
      {"words", times("Jump a peg. ", n), QString::fromStdString(times("Jump a peg. ", n)), {}, true},
      {"oneWord", times("x", 3 * n + 1), QString(3 * n + 1, 'x'), {}, false},
      {"aRunPerLetter", times("\\b a\\b0 b", 2 * n), QString::fromStdString(times("ab", 2 * n)), 'a', false},
      {"surrogatePairs", "x" + times("\xF0\x9F\x98\x80", n), "x" + QString::fromStdString(times("\xF0\x9F\x98\x80", n)),
       {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument doc;
    // The paragraph is justified, with \li720 (48 px), \fi360 (24 px), \sb300 (20 px) and \sa150
    // (10 px). The checks below expect the first-line indent and space before only on the first
    // piece and space after only on the last, so the pieces lay out as one paragraph.
    setRichText(QByteArray::fromStdString("{\\rtf1\\qj\\li720\\fi360\\sb300\\sa150 " + c.body + "}"), &doc);
    ASSERT_GT(doc.blockCount(), 1);
    QString joined;
    for (QTextBlock block = doc.firstBlock(); block.isValid(); block = block.next()) {
      SCOPED_TRACE(block.blockNumber());
      EXPECT_LE(block.length() - 1, n) << "a block within the bound";  // length() counts the separator
      const QTextBlockFormat f = block.blockFormat();
      const bool first = block == doc.firstBlock();
      const bool last = block == doc.lastBlock();
      EXPECT_EQ(f.alignment(), Qt::AlignJustify);
      EXPECT_DOUBLE_EQ(f.leftMargin(), 48.0);
      EXPECT_DOUBLE_EQ(f.textIndent(), first ? 24.0 : 0.0);
      EXPECT_DOUBLE_EQ(f.topMargin(), first ? 20.0 : 0.0);
      EXPECT_DOUBLE_EQ(f.bottomMargin(), last ? 10.0 : 0.0);
      if (c.cutAtSpaces && !last) {
        EXPECT_TRUE(block.text().endsWith(' ')) << "cut after a word";
      }
      EXPECT_FALSE(block.text().isEmpty());
      EXPECT_LE(fragments(block).size(), std::size_t{kMaxBlockRuns}) << "format runs within the bound";
      // A block ending in a high surrogate would mean a cut between the two UTF-16 units of one
      // character.
      EXPECT_FALSE(block.text().back().isHighSurrogate()) << "a character split";
      for (const QTextFragment& part : fragments(block))
        for (const QChar ch : part.text())
          EXPECT_EQ(part.charFormat().fontWeight() == QFont::Bold, ch == c.bold) << int{ch.unicode()};
      joined += block.text();
    }
    // Joining the pieces gives back the paragraph, so no character is lost, doubled or added at a
    // cut.
    EXPECT_EQ(joined, c.text);
  }
}

// blockCuts returns the offsets where new blocks begin, in order, and returns nothing when the
// text fits in one block.
TEST(RichText, BlockCutsFollowASpaceInTheSecondHalfElseTheBound) {
  const qsizetype n = kMaxBlockChars;
  const QString x = QString(n, 'x');
  // In spaceInTheSecondHalf the space is at n - 10, so the cut falls just after it at n - 9.
  // tabOrLineSeparator cuts after the tab at n - 3, giving n - 2. Counting from there, it cuts
  // after the separator at 2n - 5, giving 2n - 4 and leaving six x. A space at n/2 - 2 lies before
  // the half, so the cut stays at the bound n. A high surrogate at n - 1 moves the whole pair on
  // by cutting at n - 1.
  const struct {
    const char* name;
    QString text;
    std::vector<qsizetype> cuts;
  } cases[] = {
      {"empty", "", {}},
      {"fits", x, {}},
      {"oneOver", x + "y", {n}},
      {"spaceInTheSecondHalf", QString(n - 10, 'x') + ' ' + x, {n - 9}},
      {"tabOrLineSeparator", QString(n - 3, 'x') + '\t' + QString(n - 3, 'x') + QChar::LineSeparator + "xxxxxx",
       {n - 2, 2 * n - 4}},
      {"spaceOnlyInTheFirstHalf", QString(n / 2 - 2, 'x') + ' ' + x, {n}},
      {"surrogatePairAtTheBound", QString(n - 1, 'x') + QString::fromUcs4(U"\U0001F600") + "x", {n - 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(blockCuts(c.text), c.cuts);
  }
}

// help.rtf as a FIFO never returned from "help", and as a link to /dev/zero it never ended:
// what is no regular file within its cap is refused, and the document stays as it was. A file
// over the cap is there, and is said to be too large.
struct NoFileCase {
  // make creates whatever sits at the path, and loaded is the report expected for it.
  const char* name;
  void (*make)(const std::string& at);
  HelpLoad loaded;
};
void PrintTo(const NoFileCase& c, std::ostream* out) { *out << c.name; }

class HelpThatIsNoFile : public testing::TestWithParam<NoFileCase> {};

TEST_P(HelpThatIsNoFile, RegressionIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string at = dir.filePath("help.rtf").toStdString();
  GetParam().make(at);
  QTextDocument doc;
  doc.setPlainText("untouched");
  // Whichever way the load is refused, the seeded text shows the document untouched.
  EXPECT_EQ(loadRichText(at, &doc), GetParam().loaded);
  EXPECT_EQ(doc.toPlainText(), "untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Files, HelpThatIsNoFile,
    testing::Values(NoFileCase{"Fifo", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
                               HelpLoad::Missing},
                    NoFileCase{"LinkToDevZero",
                               [](const std::string& at) { ASSERT_EQ(::symlink("/dev/zero", at.c_str()), 0); },
                               HelpLoad::Missing},
                    NoFileCase{"OverTheCap",
                               [](const std::string& at) {
                                 // Valid RTF is written, then resize grows the file to one byte
                                 // past kMaxHelpBytes. The size alone therefore decides the
                                 // TooLarge report, not what the bytes say.
                                 QFile file(QString::fromStdString(at));
                                 ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                 file.write(R"({\rtf1 Help\par})");
                                 ASSERT_TRUE(file.resize(qint64{kMaxHelpBytes} + 1));
                               },
                               HelpLoad::TooLarge}),
    test::rowName<NoFileCase>);

// A help file that asked the layout for 200 pt letters, or indents as wide as the window, kept
// the help window busy for minutes; thousands of fonts took seconds. What reaches Qt is held
// to the caps, whatever the file asks.
TEST(RichText, RegressionWhatReachesTheLayoutIsHeldToTheCaps) {
  // Builds a font table of 100 entries, Family0 to Family99, and text that switches to each in
  // turn with one x apiece.
  QByteArray fonts = "{\\fonttbl";
  QByteArray manyFonts;
  for (int f = 0; f < 100; ++f) {
    fonts += "{\\f" + QByteArray::number(f) + " Family" + QByteArray::number(f) + ";}";
    manyFonts += "\\f" + QByteArray::number(f) + " x";
  }
  fonts += "}";
  // hugeLetters asks for \fs400, which is 200 pt. 31680 twips is 22 inches, or 2112 px. The second
  // paragraph of indentsWiderThanTheWindow hangs \fi-31680 under a \li200 margin.
  const struct {
    const char* name;
    QByteArray rtf;
  } cases[] = {
      {"hugeLetters", "{\\rtf1\\fs400 peg peg peg\\par}"},
      {"indentsWiderThanTheWindow", "{\\rtf1\\li31680\\ri31680\\fi31680 peg\\par\\li200\\fi-31680 peg\\par}"},
      {"hugeSpaces", "{\\rtf1\\sb31680\\sa31680 peg\\par}"},
      {"manyFonts", "{\\rtf1" + fonts + manyFonts + "\\par}"},
  };
  // The cap in pixels, using the same 15 twips per pixel as the block formats.
  const qreal indentCap = kMaxHelpIndentTwips / qreal{15};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTextDocument doc;
    setRichText(c.rtf, &doc);
    // The caps shrink what is asked for but keep the text.
    EXPECT_FALSE(doc.toPlainText().isEmpty());
    std::set<QString> families;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
      const QTextBlockFormat f = block.blockFormat();
      for (const qreal length : {f.leftMargin(), f.rightMargin(), f.topMargin(), f.bottomMargin(), f.textIndent()})
        EXPECT_LE(length, indentCap);
      // A first-line indent may be negative, but after capping it reaches no further left than the
      // margin, so \li200 holds \fi-31680 to minus the margin's pixels.
      EXPECT_GE(f.textIndent(), -f.leftMargin()) << "a hanging line reaches back to the margin at most";
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat chars = it.fragment().charFormat();
        EXPECT_LE(chars.fontPointSize(), kMaxHelpPoints);
        for (const QString& family : chars.fontFamilies().toStringList()) families.insert(family);
      }
    }
    // Distinct families over the whole document, gathered in a set, stay within kMaxHelpFonts.
    EXPECT_LE(families.size(), kMaxHelpFonts);
  }
}

}  // namespace
}  // namespace trelk

