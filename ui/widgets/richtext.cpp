// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the reader's paragraphs and runs into Qt's text formats.
#include "ui/widgets/richtext.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <vector>

#include "formats/rtfreader.h"
#include "layout/geometry.h"
#include "store/readfile.h"

namespace trelk {
namespace {

// Twips to the document's pixels, at the 96 dpi Qt assumes for text layout.
qreal pixels(int twips) { return twips / qreal{layout::kTwipsPerPixel}; }

int capped(int twips) { return std::clamp(twips, -kMaxHelpIndentTwips, kMaxHelpIndentTwips); }

QTextBlockFormat blockFormat(rtf::ParagraphFormat p) {
  p.spaceBefore = std::max(0, capped(p.spaceBefore));
  p.spaceAfter = std::max(0, capped(p.spaceAfter));
  p.leftIndent = std::max(0, capped(p.leftIndent));
  p.rightIndent = std::max(0, capped(p.rightIndent));
  // A hanging first line reaches back to the margin at most.
  p.firstLineIndent = std::max(capped(p.firstLineIndent), -p.leftIndent);
  QTextBlockFormat f;
  switch (p.align) {
    case rtf::Alignment::Left: f.setAlignment(Qt::AlignLeft); break;
    case rtf::Alignment::Centre: f.setAlignment(Qt::AlignHCenter); break;
    case rtf::Alignment::Right: f.setAlignment(Qt::AlignRight); break;
    case rtf::Alignment::Justify: f.setAlignment(Qt::AlignJustify); break;
  }
  f.setTopMargin(pixels(p.spaceBefore));
  f.setBottomMargin(pixels(p.spaceAfter));
  f.setLeftMargin(pixels(p.leftIndent));
  f.setRightMargin(pixels(p.rightIndent));
  f.setTextIndent(pixels(p.firstLineIndent));
  // A hanging first line is a list item: its tab reaches the indent, as in word processors.
  // Qt measures tab stops from where the first line starts.
  if (p.firstLineIndent < 0) {
    f.setTabPositions({QTextOption::Tab(-f.textIndent(), QTextOption::LeftTab)});
  }
  return f;
}

// `fonts`: the families the document has used so far, at most kMaxHelpFonts.
QTextCharFormat charFormat(const rtf::CharFormat& c, std::vector<std::string>& fonts) {
  QTextCharFormat f;
  f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(c.italic);
  f.setFontUnderline(c.underline);
  f.setFontPointSize(std::min(c.points(), kMaxHelpPoints));
  if (c.colour) f.setForeground(QColor(c.colour->r, c.colour->g, c.colour->b));
  if (!c.font.empty()) {
    const bool known = std::find(fonts.begin(), fonts.end(), c.font) != fonts.end();
    if (!known && fonts.size() < kMaxHelpFonts) fonts.push_back(c.font);
    if (known || fonts.back() == c.font) f.setFontFamilies({QString::fromStdString(c.font)});
  }
  return f;
}

}  // namespace

std::vector<qsizetype> blockCuts(const QString& text) {
  std::vector<qsizetype> cuts;
  qsizetype start = 0;
  while (text.size() - start > kMaxBlockChars) {
    qsizetype cut = start + kMaxBlockChars;
    // After the last space in the piece's second half, else wherever a character ends.
    for (qsizetype i = cut - 1; i >= start + kMaxBlockChars / 2; --i) {
      const QChar c = text[i];
      if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar::LineSeparator) {
        cut = i + 1;
        break;
      }
    }
    if (cut == start + kMaxBlockChars && text[cut - 1].isHighSurrogate()) --cut;
    cuts.push_back(cut);
    start = cut;
  }
  return cuts;
}

namespace {

void fill(const rtf::Document& model, QTextDocument* doc) {
  doc->clear();
  QFont font = doc->defaultFont();
  font.setPointSizeF(rtf::CharFormat{}.points());
  doc->setDefaultFont(font);
  QTextOption option = doc->defaultTextOption();
  option.setTabStopDistance(pixels(model.defaultTab));
  doc->setDefaultTextOption(option);

  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  std::vector<std::string> fonts;
  for (std::size_t i = 0; i < model.paragraphs.size(); ++i) {
    const rtf::Paragraph& para = model.paragraphs[i];
    const QTextBlockFormat format = blockFormat(para.format);
    // The document starts with an empty block; it takes the first paragraph.
    if (i == 0) {
      cursor.setBlockFormat(format);
    } else {
      cursor.insertBlock(format);
    }
    // A line break inside a paragraph is Unicode's line separator to Qt.
    std::vector<QString> texts;
    QString whole;
    for (const rtf::Run& run : para.runs) {
      texts.push_back(QString::fromStdString(run.text).replace(QLatin1Char('\n'), QChar::LineSeparator));
      whole += texts.back();
    }
    // Pieces after the first go on where the one before stopped: no space between them, no
    // first-line indent.
    QTextBlockFormat rest = format;
    rest.setTopMargin(0);
    rest.setTextIndent(0);
    const std::vector<qsizetype> cuts = blockCuts(whole);
    const auto cutHere = [&] {
      QTextBlockFormat done = cursor.blockFormat();
      done.setBottomMargin(0);
      cursor.setBlockFormat(done);
      cursor.insertBlock(rest);
    };
    std::size_t next = 0;
    qsizetype at = 0;        // where the run starts in the paragraph
    int runsInBlock = 0;
    for (std::size_t r = 0; r < texts.size(); ++r) {
      const QString& text = texts[r];
      const QTextCharFormat chars = charFormat(para.runs[r].format, fonts);
      if (runsInBlock == kMaxBlockRuns && (next == cuts.size() || cuts[next] != at)) {
        cutHere();
        runsInBlock = 0;
      }
      qsizetype from = 0;
      for (; next < cuts.size() && cuts[next] < at + text.size(); ++next) {
        const qsizetype cut = cuts[next] - at;
        if (cut > from) cursor.insertText(text.mid(from, cut - from), chars);
        cutHere();
        runsInBlock = 0;
        from = cut;
      }
      if (from < text.size()) {
        cursor.insertText(text.mid(from), chars);
        ++runsInBlock;
      }
      at += text.size();
    }
  }
  cursor.endEditBlock();
}

}  // namespace

void setRichText(const QByteArray& bytes, QTextDocument* doc) {
  fill(rtf::read(std::string_view(bytes.constData(), bytes.size())), doc);
}

HelpLoad loadRichText(const std::filesystem::path& path, QTextDocument* doc) {
  // A FIFO would hang the help window and /dev/zero would never end: only a regular file
  // within its cap is help. Nor is a relative path read against the current directory.
  if (!path.is_absolute()) return HelpLoad::Missing;
  const ReadResult file = readRegularFile(path, kMaxHelpBytes);
  if (!file.bytes) return file.failure == ReadFailure::TooLarge ? HelpLoad::TooLarge : HelpLoad::Missing;
  const rtf::Document model = rtf::read(*file.bytes);
  if (model.paragraphs.size() > kMaxHelpParagraphs) return HelpLoad::TooLarge;
  fill(model, doc);
  return HelpLoad::Shown;
}

}  // namespace trelk
