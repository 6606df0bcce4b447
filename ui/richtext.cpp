// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the reader's paragraphs and runs into Qt's text formats.
#include "ui/richtext.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "formats/rtfreader.h"
#include "layout/geometry.h"
#include "store/readfile.h"

namespace trelk {
namespace {

// Twips to the document's pixels, at the 96 dpi Qt assumes for text layout.
qreal pixels(int twips) { return twips / qreal{layout::kTwipsPerPixel}; }

QTextBlockFormat blockFormat(const rtf::ParagraphFormat& p) {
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

QTextCharFormat charFormat(const rtf::CharFormat& c) {
  QTextCharFormat f;
  f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(c.italic);
  f.setFontUnderline(c.underline);
  f.setFontPointSize(c.points());
  if (c.colour) f.setForeground(QColor(c.colour->r, c.colour->g, c.colour->b));
  if (!c.font.empty()) f.setFontFamilies({QString::fromStdString(c.font)});
  return f;
}

}  // namespace

void setRichText(const QByteArray& bytes, QTextDocument* doc) {
  const rtf::Document model = rtf::read(std::string_view(bytes.constData(), bytes.size()));
  doc->clear();
  QFont font = doc->defaultFont();
  font.setPointSizeF(rtf::CharFormat{}.points());
  doc->setDefaultFont(font);
  QTextOption option = doc->defaultTextOption();
  option.setTabStopDistance(pixels(model.defaultTab));
  doc->setDefaultTextOption(option);

  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  for (std::size_t i = 0; i < model.paragraphs.size(); ++i) {
    const rtf::Paragraph& para = model.paragraphs[i];
    // The document starts with an empty block; it takes the first paragraph.
    if (i == 0) {
      cursor.setBlockFormat(blockFormat(para.format));
    } else {
      cursor.insertBlock(blockFormat(para.format));
    }
    for (const rtf::Run& run : para.runs) {
      // A line break inside a paragraph is Unicode's line separator to Qt.
      QString text = QString::fromStdString(run.text);
      text.replace(QLatin1Char('\n'), QChar::LineSeparator);
      cursor.insertText(text, charFormat(run.format));
    }
  }
  cursor.endEditBlock();
}

bool loadRichText(const QString& path, QTextDocument* doc) {
  // A FIFO would hang the help window and /dev/zero would never end: only a regular file
  // within its cap is help.
  const ReadResult file = readRegularFile(std::filesystem::path(path.toStdString()), kMaxHelpBytes);
  if (!file.bytes) return false;
  setRichText(QByteArray::fromStdString(*file.bytes), doc);
  return true;
}

}  // namespace trelk
