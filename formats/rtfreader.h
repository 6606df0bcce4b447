// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the help file's rich text into a plain model of paragraphs and formatted runs.
// Standard C++ only, so it can be tested and fuzzed without a display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelk::rtf {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct CharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 24;        // font size in half-points; always within [2, 400]
  std::optional<Rgb> colour;  // unset: the view's own ink
  std::string font;           // family name; empty: the view's own family
  double points() const { return halfPoints / 2.0; }
  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

enum class Alignment { Left, Centre, Right, Justify };

// Lengths in twips (1/1440 inch), each within [-31680, 31680].
struct ParagraphFormat {
  Alignment align = Alignment::Left;
  int spaceBefore = 0;
  int spaceAfter = 0;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstLineIndent = 0;  // relative to leftIndent
  friend bool operator==(const ParagraphFormat&, const ParagraphFormat&) = default;
};

// Text is UTF-8 and holds no control characters but '\t' (a tab) and '\n' (a line break
// inside the paragraph). Runs are never empty, and neighbours differ in format.
struct Run {
  std::string text;
  CharFormat format;
};

struct Paragraph {
  std::vector<Run> runs;  // empty for a blank paragraph
  ParagraphFormat format;
  std::string text() const;  // the runs' texts joined
};

struct Document {
  std::vector<Paragraph> paragraphs;
  int defaultTab = 720;  // twips between the default tab stops, within [1, 31680]
  std::string text() const;  // the paragraphs' texts joined by '\n'
};

// Reads `bytes` as RTF when they start with "{\rtf" (after an optional UTF-8 byte-order mark
// and white space), else as plain text: one paragraph per line, UTF-8 where it is valid and
// Windows-1252 where it is not. Never fails: bad, truncated or hostile input gives whatever
// text could be read from it, in time linear in its size. Groups nested deeper than
// kMaxDepth take the formats of the deepest one kept.
inline constexpr int kMaxDepth = 256;
Document read(std::string_view bytes);

}  // namespace trelk::rtf
