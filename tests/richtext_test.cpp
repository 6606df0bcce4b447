// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's Qt adapter: the reader's model as a QTextDocument (in the GUI tests,
// whose application the fonts need).
#include "ui/richtext.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <string>
#include <vector>

#include "store/readfile.h"

namespace trelk {
namespace {

std::vector<QTextFragment> fragments(const QTextBlock& block) {
  std::vector<QTextFragment> out;
  for (auto it = block.begin(); !it.atEnd(); ++it) out.push_back(it.fragment());
  return out;
}

TEST(RichText, FillsTheDocumentWithQtFormats) {
  QTextDocument doc;
  doc.setPlainText("old text");
  setRichText(R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue255;})"
              R"({\qc\fs32 Title\par}\pard plain \b\i\ul\f0\cf1 blue\plain\line next\par})",
              &doc);
  ASSERT_EQ(doc.blockCount(), 2);
  EXPECT_EQ(doc.firstBlock().text(), "Title");
  EXPECT_EQ(doc.lastBlock().text(), QString("plain blue") + QChar::LineSeparator + "next");

  const QTextBlock title = doc.firstBlock();
  EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
  ASSERT_EQ(fragments(title).size(), 1u);
  EXPECT_EQ(fragments(title)[0].charFormat().fontPointSize(), 16.0);

  const QTextBlock body = title.next();
  EXPECT_EQ(body.blockFormat().alignment(), Qt::AlignLeft);
  const std::vector<QTextFragment> parts = fragments(body);
  ASSERT_EQ(parts.size(), 3u);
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

  EXPECT_EQ(parts[2].text(), QString(QChar::LineSeparator) + "next");
  EXPECT_EQ(doc.defaultFont().pointSizeF(), 12.0);
}

TEST(RichText, LayoutCarriesIndentsSpacingAndTabStops) {
  QTextDocument doc;
  setRichText(R"({\rtf1\deftab360\qj\li1440\ri720\fi-360\sb300\sa150 x\par})", &doc);
  EXPECT_DOUBLE_EQ(doc.defaultTextOption().tabStopDistance(), 24.0);
  const QTextBlockFormat f = doc.firstBlock().blockFormat();
  EXPECT_EQ(f.alignment(), Qt::AlignJustify);
  EXPECT_DOUBLE_EQ(f.leftMargin(), 96.0);  // an inch at 96 dpi
  EXPECT_DOUBLE_EQ(f.rightMargin(), 48.0);
  EXPECT_DOUBLE_EQ(f.textIndent(), -24.0);
  EXPECT_DOUBLE_EQ(f.topMargin(), 20.0);
  EXPECT_DOUBLE_EQ(f.bottomMargin(), 10.0);
  ASSERT_EQ(f.tabPositions().size(), 1) << "a hanging line's tab goes to the indent";
  EXPECT_DOUBLE_EQ(f.tabPositions()[0].position, 24.0);  // from where the first line starts
}

TEST(RichText, LoadsFilesAndReportsMissingOnes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QTextDocument doc;
  doc.setPlainText("untouched");

  const struct {
    const char* name;
    QByteArray content;  // null: no such file
    bool loaded;
    QString text;
  } cases[] = {
      {"missing.rtf", QByteArray(), false, "untouched"},
      {"help.rtf", R"({\rtf1 Caf\'e9\par})", true, "Café"},
      {"notes.txt", "plain\nlines", true, "plain\nlines"},
      {"empty.rtf", "", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(c.name);
    if (!c.content.isNull()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    EXPECT_EQ(loadRichText(path, &doc), c.loaded);
    EXPECT_EQ(doc.toPlainText(), c.text);
  }
  EXPECT_FALSE(loadRichText(dir.path(), &doc)) << "a directory cannot be opened as a file";
}

// help.rtf as a FIFO never returned from "help", and as a link to /dev/zero it never ended:
// what is no regular file within its cap counts as missing, and the document stays as it was.
TEST(RichText, RegressionHelpThatIsNoFileWithinItsCapCountsAsMissing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string at = dir.filePath("help.rtf").toStdString();
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"fifo", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"linkToDevZero", [&] { ASSERT_EQ(::symlink("/dev/zero", at.c_str()), 0); }},
      {"overTheCap",
       [&] {
         QFile file(QString::fromStdString(at));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(R"({\rtf1 Help\par})");
         ASSERT_TRUE(file.resize(qint64{kMaxHelpBytes} + 1));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(QString::fromStdString(at));
    c.make();
    QTextDocument doc;
    doc.setPlainText("untouched");
    EXPECT_FALSE(loadRichText(QString::fromStdString(at), &doc));
    EXPECT_EQ(doc.toPlainText(), "untouched");
  }
}

}  // namespace
}  // namespace trelk

