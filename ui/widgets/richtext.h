// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the help file's rich text in a QTextDocument, through our own RTF reader.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <vector>

class QTextDocument;

namespace trelk {

// The most characters one block of the document holds. Qt lays a block out whole, in time
// that grows faster than its length (a 16 MiB paragraph took over 20 minutes), so a longer
// paragraph is cut into blocks of at most this many.
inline constexpr qsizetype kMaxBlockChars = 2048;
// The most format runs one block holds: Qt's layout of a block slows with their number too.
inline constexpr int kMaxBlockRuns = 64;
// The most paragraphs a help file may have: Qt lays every block out to size the scroll bar,
// and a help file of more cannot be shown without a freeze.
inline constexpr std::size_t kMaxHelpParagraphs = 4096;
// What a help file may ask of the layout. Larger letters or indents leave a few letters to a
// line, and Qt's layout time grows with the lines of a block: 200 pt letters in 256 KiB of
// help kept it busy for minutes. Each font family is looked up once, at a cost: thousands of
// them took seconds. Larger sizes and indents are taken down to these; fonts past the first
// few the file names are the view's own.
inline constexpr double kMaxHelpPoints = 24;
inline constexpr int kMaxHelpIndentTwips = 1440;  // each of left, right and first line; spaces too
inline constexpr std::size_t kMaxHelpFonts = 8;

// Where a paragraph of `text` is cut into blocks of at most kMaxBlockChars: the positions at
// which the second and later pieces start, ascending, each within (0, text.size()). A cut
// follows the last space, tab or line separator in the second half of its piece, else falls
// after kMaxBlockChars characters (one fewer rather than split a surrogate pair). Empty when
// the paragraph fits one block.
std::vector<qsizetype> blockCuts(const QString& text);

// Replaces the content of `doc` with `bytes` read as RTF, or as plain text when they are not
// RTF. Text the file gives no colour keeps the document's own ink (no foreground is set), so
// the view decides it; sizes not given are 12 pt. Sizes, indents, spaces and fonts are kept
// within the caps above. A paragraph longer than kMaxBlockChars
// becomes several blocks (cut as blockCuts says, and before a run past kMaxBlockRuns in a
// block) that keep its format, but for no space
// between them and the first line's indent on the first only. REQUIRES: doc != nullptr.
void setRichText(const QByteArray& bytes, QTextDocument* doc);

// What became of a help file: shown, or why not, so that the player is told the truth.
enum class HelpLoad {
  Shown,
  Missing,   // not found, not opened, or not a regular file (links followed)
  TooLarge,  // over kMaxHelpBytes, or of more than kMaxHelpParagraphs paragraphs
};

// Reads the file at `path` into `doc` as setRichText does. Anything but Shown leaves `doc` as
// it was. REQUIRES: doc != nullptr.
HelpLoad loadRichText(const std::filesystem::path& path, QTextDocument* doc);

}  // namespace trelk
