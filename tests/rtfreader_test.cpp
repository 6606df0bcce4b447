// SPDX-License-Identifier: GPL-3.0-or-later
// The help file's RTF reader on snippets, bad input and files word processors wrote.
#include "formats/rtfreader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace trelk::rtf {

// Lets GoogleTest print a format when an expectation on it fails.
void PrintTo(const CharFormat& f, std::ostream* os) {
  *os << (f.bold ? "bold " : "") << (f.italic ? "italic " : "") << (f.underline ? "underline " : "")
      << f.halfPoints << "hp font '" << f.font << "'";
  // The unary + promotes each unsigned char component to int, so it prints as a number rather than
  // as a character.
  if (f.colour) *os << " rgb(" << +f.colour->r << ',' << +f.colour->g << ',' << +f.colour->b << ')';
}

namespace {

// TRELK_SOURCE_DIR is joined to the literal at compile time, so the build must define it as a
// string literal.
const std::string kDataDir = TRELK_SOURCE_DIR "/tests/data/rtf/";

// Paragraphs joined by '|', so a test can tell \par from \line ('\n').
std::string paragraphs(const Document& doc) {
  // The '|' goes only between paragraphs. One paragraph gives its text alone, and an empty
  // document gives an empty string.
  std::string out;
  for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
    if (i > 0) out += '|';
    out += doc.paragraphs[i].text();
  }
  return out;
}

// The first run whose text is `text`, or null.
const rtf::Run* findRun(const Document& doc, std::string_view text) {
  // Matches a run's whole text, so a word that shares a run with other text of the same format is
  // not found. The tests choose texts that form a run of their own.
  for (const Paragraph& p : doc.paragraphs) {
    for (const rtf::Run& r : p.runs) {
      if (r.text == text) return &r;
    }
  }
  return nullptr;
}

std::string readFile(const std::string& path) {
  // Binary mode keeps \r\n and raw high bytes as the reader would get them. A file that cannot be
  // opened yields an empty string, which the file tests assert against.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Checks the shape of each sequence. The lead byte gives the length (0xxxxxxx 1, 110xxxxx 2,
// 1110xxxx 3, 11110xxx 4), and every following byte must be 10xxxxxx. For example, é as C3 A9
// passes because 0xC3 >> 5 is 6.
bool isValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A stray continuation byte, a lead byte of no known length, or a sequence cut off by the end
    // of the string fails.
    if (n == 0 || i + n > s.size()) return false;
    for (int k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// What every document must keep to, whatever it was read from.
void expectWellFormed(const Document& doc) {
  // For every run this checks non-empty text, valid UTF-8, no control byte except tab and newline,
  // a size of 2 to 400 half-points, and a format different from the run before, since equal
  // neighbours are merged. The ASSERTs return from this helper only.
  for (const Paragraph& p : doc.paragraphs) {
    for (std::size_t i = 0; i < p.runs.size(); ++i) {
      const rtf::Run& r = p.runs[i];
      ASSERT_FALSE(r.text.empty());
      ASSERT_TRUE(isValidUtf8(r.text)) << r.text;
      for (const char c : r.text) {
        // Rejects bytes below 0x20 other than tab and newline. Bytes of multi-byte UTF-8 sequences
        // are 0x80 or more and pass.
        ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') << int{c};
      }
      ASSERT_GE(r.format.halfPoints, 2);
      ASSERT_LE(r.format.halfPoints, 400);
      if (i > 0) {
        ASSERT_FALSE(r.format == p.runs[i - 1].format) << "runs not merged";
      }
    }
  }
}

// ---- Text of small snippets ----

struct TextCase {
  const char* name;
  std::string bytes;
  std::string text;  // paragraphs joined by '|'
};

// Prints only the row's name when a parameter is shown in a failure.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// This suite is instantiated twice, once for Snippets and once for BadInput, and both share
// GivesItsText.
class RtfText : public testing::TestWithParam<TextCase> {};

// read takes the whole input and returns a Document. The expected text joins its paragraphs with
// '|' and shows \line as '\n'.
TEST_P(RtfText, GivesItsText) {
  const Document doc = read(GetParam().bytes);
  EXPECT_EQ(paragraphs(doc), GetParam().text);
  expectWellFormed(doc);
}

INSTANTIATE_TEST_SUITE_P(
    Snippets, RtfText,
    testing::Values(
        TextCase{"Words", R"({\rtf1 Hello world})", "Hello world"},
        TextCase{"ParagraphsLinesAndTabs", R"({\rtf1 a\par b\line c\tab d\par})", "a|b\nc\td"},
        TextCase{"BlankParagraphKept", R"({\rtf1 a\par\par b})", "a||b"},
        TextCase{"SpaceAfterWordIsItsDelimiter", R"({\rtf1\b  two\b0  spaces})", " two spaces"},
        TextCase{"NumberEndsAWord", R"({\rtf1\fs24x\li-360y})", "xy"},
        TextCase{"HyphenWithoutDigitsIsText", R"({\rtf1\b- x})", "- x"},
        TextCase{"LineEndsInTheFileIgnored", "{\\rtf1 a\r\nb\nc}", "abc"},
        TextCase{"BackslashAtLineEndIsAParagraph", "{\\rtf1 a\\\nb}", "a|b"},
        TextCase{"EscapedBracesAndBackslash", R"({\rtf1 \{x\} \\b})", "{x} \\b"},
        TextCase{"ControlSymbols", R"({\rtf1 a\~b\-c\_d})", "a\u00A0b\u00ADc\u2011d"},
        TextCase{"UnknownWordsIgnored", R"({\rtf1\nouicompat\viewkind4 x\zork12 y})", "xy"},
        TextCase{"HexEscapeIsWindows1252", R"({\rtf1 caf\'e9 \'80\'96\'85})", "café €–…"},
        TextCase{"HexEscapeCaseAndShortDigits", R"({\rtf1 \'C9\'4z})", "Éz"},
        TextCase{"RawHighBytesAreWindows1252", "{\\rtf1 caf\xe9}", "café"},
        TextCase{"RawUtf8KeptWhenValid", "{\\rtf1 caf\xc3\xa9}", "café"},
        TextCase{"UnicodeWithFallback", R"({\rtf1 a\u8212?b})", "a—b"},
        TextCase{"UnicodeFallbackIsHexEscape", R"({\rtf1 na\u239\'efve})", "naïve"},
        TextCase{"SymbolFontPrivateUseBullet",
                 R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}\f1\u-3913?\f0\u-3913?})", "•\uF0B7"},
        TextCase{"Uc2SkipsTwo", R"({\rtf1\uc2 \u8212ab c})", "— c"},
        TextCase{"Uc0SkipsNone", R"({\rtf1\uc0 \u8212 ab})", "—ab"},
        TextCase{"UcBelongsToTheGroup", R"({\rtf1{\uc2 \u233xx}\u233xy})", "ééy"},
        TextCase{"FallbackStopsAtGroupEnd", R"({\rtf1\uc3{\u233x}yz})", "éyz"},
        TextCase{"SurrogatePair", R"({\rtf1 \u-10179?\u-8704?})", "\U0001F600"},
        TextCase{"LoneSurrogateDropped", R"({\rtf1 a\u-8704?b})", "ab"},
        TextCase{"NamedCharacters",
                 R"({\rtf1\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
                 "—–•‘’“”"},
        TextCase{"StarredDestinationSkipped", R"({\rtf1 a{\*\generator Riched20;}b})", "ab"},
        TextCase{"StarredUnknownSkippedWithGroups", R"({\rtf1 a{\*\zork x{y}z}b})", "ab"},
        TextCase{"UnknownUnstarredGroupIsText", R"({\rtf1 a{\zork b}c})", "abc"},
        TextCase{"PictureSkipped", R"({\rtf1 a{\pict\pngblip\picw10 89504e47}b})", "ab"},
        TextCase{"StylesheetInfoHeaderSkipped",
                 R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}})"
                 R"({\header H\par}{\footer F}x})",
                 "x"},
        TextCase{"FieldShowsItsResult",
                 R"({\rtf1{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}})", "link"},
        TextCase{"BinarySkippedRaw", "{\\rtf1 a{\\pict\\bin4 }}\\x}b}", "ab"},
        TextCase{"ListTextShown", R"({\rtf1{\listtext\u8226\'95\tab}Item\par})", "•\tItem"},
        TextCase{"TableCellsAsTabs",
                 R"({\rtf1\trowd\cellx1\cellx2\cellx3 A\cell\cell C\cell\row D})", "A\t\tC|D"},
        TextCase{"ControlCharactersDropped", std::string("{\\rtf1 a\x01\x7f" "b}"), "ab"},
        TextCase{"TextAfterDocumentIgnored", R"({\rtf1 a}b{\rtf1 c})", "a"},
        TextCase{"ByteOrderMarkAndSpaceBeforeHeader", "\xEF\xBB\xBF \r\n{\\rtf1 a}", "a"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// ---- Formats of small snippets ----

CharFormat fmt(bool bold, bool italic, bool underline, int halfPoints = 24,
               std::optional<Rgb> colour = std::nullopt, std::string font = "") {
  // Fields follow CharFormat's order: bold, italic, underline, size in half-points (24, that is 12
  // pt, by default), an optional colour, and a font family, where an empty name means none.
  return {bold, italic, underline, halfPoints, colour, std::move(font)};
}
// kPlain is the format a run has when nothing has been set.
const CharFormat kPlain = fmt(false, false, false);

struct ExpectedRun {
  std::string text;
  CharFormat format;
};

struct FormatCase {
  const char* name;
  std::string rtf;
  std::vector<ExpectedRun> runs;  // of the first paragraph
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class RtfFormats : public testing::TestWithParam<FormatCase> {};

// Only the first paragraph is compared, run by run. A count mismatch prints the document's text to
// show how the runs were split.
TEST_P(RtfFormats, GiveEachRunItsFormat) {
  const Document doc = read(GetParam().rtf);
  ASSERT_FALSE(doc.paragraphs.empty());
  const std::vector<rtf::Run>& runs = doc.paragraphs[0].runs;
  ASSERT_EQ(runs.size(), GetParam().runs.size()) << paragraphs(doc);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    EXPECT_EQ(runs[i].text, GetParam().runs[i].text);
    EXPECT_EQ(runs[i].format, GetParam().runs[i].format);
  }
}

// Font 1 has a nested {\*\falt Helvetica} alternate that must not join its name, and font 2 is a
// Symbol font (\fcharset2). The colour table's first entry is empty, so \cf1 is red and \cf2 is
// (0,128,255).
const std::string kTables =
    R"({\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f1\fswiss Arial{\*\falt Helvetica};})"
    R"({\f2\fnil\fcharset2 Symbol;}}{\colortbl;\red255\green0\blue0;\red0\green128\blue255;})";

// \fs9999 clamps to 400 and \fs1 to 2, while \fs0 and \fs-4 fall back to 24, so c and d merge.
// \cf0, an index past the table and a negative index all give no colour. \deff0 lets \plain
// restore Times New Roman, while the unknown \f7 leaves no family. A table read after some text
// applies only to the text after it.
INSTANTIATE_TEST_SUITE_P(
    Snippets, RtfFormats,
    testing::Values(
        FormatCase{"BoldOnAndOff", R"({\rtf1 a\b b\b0 c})",
                   {{"a", kPlain}, {"b", fmt(true, false, false)}, {"c", kPlain}}},
        FormatCase{"ItalicAndUnderline", R"({\rtf1\i a\ul b\ulnone c\i0\uldb d\ul0 e})",
                   {{"a", fmt(false, true, false)},
                    {"b", fmt(false, true, true)},
                    {"c", fmt(false, true, false)},
                    {"d", fmt(false, false, true)},
                    {"e", kPlain}}},
        FormatCase{"UnderlineColourIsNotUnderline", R"({\rtf1\ulc1 a})", {{"a", kPlain}}},
        FormatCase{"GroupsRestoreFormats", R"({\rtf1 a{\b b{\i\fs40 c}d}e})",
                   {{"a", kPlain},
                    {"b", fmt(true, false, false)},
                    {"c", fmt(true, true, false, 40)},
                    {"d", fmt(true, false, false)},
                    {"e", kPlain}}},
        FormatCase{"SameFormatMergesAcrossGroups", R"({\rtf1{\b a}{\b b}})",
                   {{"ab", fmt(true, false, false)}}},
        FormatCase{"SizesClampedAndDefaulted", R"({\rtf1\fs9999 a\fs1 b\fs0 c\fs-4 d})",
                   {{"a", fmt(false, false, false, 400)},
                    {"b", fmt(false, false, false, 2)},
                    {"cd", kPlain}}},
        FormatCase{"Colours", "{\\rtf1" + kTables + R"(a\cf1 b\cf2 c\cf0 d\cf9 e\cf-1 f})",
                   {{"a", kPlain},
                    {"b", fmt(false, false, false, 24, Rgb{255, 0, 0})},
                    {"c", fmt(false, false, false, 24, Rgb{0, 128, 255})},
                    {"def", kPlain}}},
        FormatCase{"Fonts", "{\\rtf1\\deff0" + kTables + R"(a\f1 b\f7 c\plain d})",
                   {{"a", fmt(false, false, false, 24, {}, "Times New Roman")},
                    {"b", fmt(false, false, false, 24, {}, "Arial")},
                    {"c", kPlain},
                    {"d", fmt(false, false, false, 24, {}, "Times New Roman")}}},
        FormatCase{"FontTableWithoutGroups",
                   R"({\rtf1{\fonttbl\f0\fswiss Helvetica;\f1 Courier;}\f1 a\f0 b})",
                   {{"a", fmt(false, false, false, 24, {}, "Courier")},
                    {"b", fmt(false, false, false, 24, {}, "Helvetica")}}},
        FormatCase{"FontNamesWithoutSemicolons",
                   R"({\rtf1{\fonttbl{\f0 Arial}{\f1 Courier New }}\f1 a\f0 b})",
                   {{"a", fmt(false, false, false, 24, {}, "Courier New")},
                    {"b", fmt(false, false, false, 24, {}, "Arial")}}},
        FormatCase{"FontNameInUnicode",
                   R"({\rtf1{\fonttbl{\f0 Caf\u233\'e9;}}\f0 a})",
                   {{"a", fmt(false, false, false, 24, {}, "Café")}}},
        FormatCase{"FontTableAfterTextAppliesFromThen",
                   R"({\rtf1\f0 a{\fonttbl{\f0 Arial;}}b})",
                   {{"a", kPlain}, {"b", fmt(false, false, false, 24, {}, "Arial")}}},
        FormatCase{"ColourTableAfterTextAppliesFromThen",
                   R"({\rtf1\cf1 a{\colortbl;\red1\green2\blue3;}b})",
                   {{"a", kPlain}, {"b", fmt(false, false, false, 24, Rgb{1, 2, 3})}}},
        FormatCase{"SymbolFontBulletHasNoFamily", "{\\rtf1" + kTables + R"(\f2\'b7\f1 x})",
                   {{"•", kPlain}, {"x", fmt(false, false, false, 24, {}, "Arial")}}},
        FormatCase{"PlainResetsEverything",
                   "{\\rtf1" + kTables + R"(\b\i\ul\fs40\cf1\f1 a\plain b})",
                   {{"a", fmt(true, true, true, 40, Rgb{255, 0, 0}, "Arial")}, {"b", kPlain}}},
        FormatCase{"ColourTableWithSpaces", R"({\rtf1{\colortbl ; \red1\green2\blue3 ;}\cf1 a})",
                   {{"a", fmt(false, false, false, 24, Rgb{1, 2, 3})}}},
        FormatCase{"ComponentsClamped", R"({\rtf1{\colortbl;\red999\green-5\blue3;}\cf1 a})",
                   {{"a", fmt(false, false, false, 24, Rgb{255, 0, 3})}}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(RtfParagraphs, TakeTheFormatInForceAtTheirEnd) {
  // \pard resets the paragraph format, and each paragraph takes the format in force when its \par
  // is read. Indents and spacing stay in twips in the Document.
  const Document doc = read(
      R"({\rtf1\qc a\par\pard\qr\sb120\sa240 b\par\pard\qj\li720\ri360\fi-360 c\par\pard d\par)"
      R"({\qc e}\par})");
  ASSERT_EQ(paragraphs(doc), "a|b|c|d|e");
  const struct {
    Alignment align;
    ParagraphFormat rest;
  } expected[] = {
      {Alignment::Centre, {}},
      {Alignment::Right, {.spaceBefore = 120, .spaceAfter = 240}},
      {Alignment::Justify, {.leftIndent = 720, .rightIndent = 360, .firstLineIndent = -360}},
      {Alignment::Left, {}},
      {Alignment::Left, {}},  // the group that centred it closed before \par
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("paragraph " + std::to_string(i));
    // align is set on a copy of rest, so each row's other fields keep ParagraphFormat's defaults
    // unless the row names them.
    ParagraphFormat want = expected[i].rest;
    want.align = expected[i].align;
    EXPECT_EQ(doc.paragraphs[i].format, want);
  }
}

// defaultTab is in twips. It is 720 when \deftab is absent or zero and for plain text, and
// 99999999 clamps to 31680, which is 22 inches.
TEST(RtfDocument, TakesItsDefaultTabStops) {
  const struct {
    const char* rtf;
    int defaultTab;
  } cases[] = {
      {R"({\rtf1 x})", 720},
      {R"({\rtf1\deftab360 x})", 360},
      {R"({\rtf1\deftab0 x})", 720},
      {R"({\rtf1\deftab99999999 x})", 31680},
      {"plain text", 720},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rtf);
    EXPECT_EQ(read(c.rtf).defaultTab, c.defaultTab);
  }
}

// ---- Bad input ----

// Whatever could be read, and the rest of a file that is not RTF as plain text.
INSTANTIATE_TEST_SUITE_P(
    BadInput, RtfText,
    testing::Values(
        TextCase{"Empty", "", ""},
        TextCase{"HeaderOnly", "{\\rtf", ""},
        TextCase{"Truncated", R"({\rtf1 abc {\b def)", "abc def"},
        TextCase{"TruncatedInWord", R"({\rtf1 ab\ansicp)", "ab"},
        TextCase{"TruncatedInHex", R"({\rtf1 ab\'e)", "ab"},
        TextCase{"TruncatedAfterBackslash", "{\\rtf1 ab\\", "ab"},
        TextCase{"TruncatedInFontTable", R"({\rtf1{\fonttbl{\f0 Ari)", ""},
        TextCase{"TruncatedBinary", R"({\rtf1 a\bin99999999 xyz)", "a"},
        TextCase{"UnbalancedClose", R"({\rtf1 a}}}b)", "a"},
        TextCase{"HugeNumbers", R"({\rtf1\fs99999999999999999999 a\u99999999999?b\uc99999 \u65c})",
                "a\uFFFFbA"},
        TextCase{"DeepUnclosed", "{\\rtf1 a" + std::string(100000, '{') + "b", "ab"},
        TextCase{"DeepInside", "{\\rtf1 " + std::string(100000, '{') + "\\b deep" +
                                  std::string(100000, '}') + " x}",
                "deep x"},
        TextCase{"PlainText", "first line\r\nsecond\rthird\n\nfifth\n", "first line|second|third||fifth"},
        TextCase{"PlainTextWindows1252", "caf\xe9 \x93quoted\x94", "café “quoted”"},
        TextCase{"PlainTextUtf8", "caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x98\x80", "café — \U0001F600"},
        TextCase{"PlainTextBadUtf8", "\xc3(\xe2\x80 \xed\xa0\x80", "Ã(â€ í\u00A0€"},
        TextCase{"PlainTextControlsDropped", std::string("a\0b\x1b\tc", 6), "ab\tc"},
        TextCase{"PlainTextLooksLikeRtfInside", "Use {\\rtf1 \\b bold} here", "Use {\\rtf1 \\b bold} here"}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Change it to try other inputs; a failure prints the one it used.
constexpr unsigned kSeed = 20240611;

// Beyond the cap a group's formats outlive it, until the deepest kept group closes: the price
// of bounded memory.
TEST(RtfBadInput, GroupsBeyondTheDepthCapShareTheDeepestKeptOne) {
  // The brace opened at i == kMaxDepth - 2 carries \b. {\i x} opens beyond the cap, so its italic
  // is set on the shared deepest kept group and outlasts its own brace, making y bold italic and
  // merging it with x. Closing all kMaxDepth + 10 braces brings z back to plain.
  std::string rtf = "{\\rtf1";
  for (int i = 0; i < kMaxDepth + 10; ++i) rtf += i == kMaxDepth - 2 ? "{\\b " : "{";
  rtf += "{\\i x}y";
  rtf += std::string(kMaxDepth + 10, '}');
  rtf += "z}";
  const Document doc = read(rtf);
  ASSERT_EQ(paragraphs(doc), "xyz");
  ASSERT_EQ(doc.paragraphs[0].runs.size(), 2u);
  EXPECT_EQ(doc.paragraphs[0].runs[0].text, "xy");
  EXPECT_EQ(doc.paragraphs[0].runs[0].format, fmt(true, true, false));
  EXPECT_EQ(doc.paragraphs[0].runs[1].format, kPlain);
}

TEST(RtfBadInput, RandomBytesGiveWellFormedText) {
  const unsigned seed = kSeed;
  // The seed is printed as well as traced, so it shows in the log even when no expectation fails.
  std::printf("RandomBytesGiveWellFormedText seed %u\n", seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  for (int round = 0; round < 200; ++round) {
    // Odd rounds begin with an RTF header and even rounds do not, so both the RTF path and the
    // plain-text path see random bytes.
    std::string bytes = round % 2 ? "{\\rtf1 " : "";
    const int length = std::uniform_int_distribution<>(0, 4000)(random);
    // Converting mt19937's 32-bit value to char keeps its low eight bits, so every byte value can
    // occur.
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(random());
    expectWellFormed(read(bytes));
    // A fatal failure in expectWellFormed ends only that helper, so this check stops the loop at
    // the first bad document.
    if (HasFatalFailure()) return;
  }
}

// Shuffled RTF tokens, none of which writes a backslash as text: any backslash in the result
// is a control word shown as text.
TEST(RtfBadInput, RandomTokensNeverShowControlWords) {
  const unsigned seed = kSeed;
  std::printf("RandomTokensNeverShowControlWords seed %u\n", seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  // None of these tokens writes a backslash as text: there is no doubled backslash and no \'5c.
  // Several are cut short, such as \', \'5, \bin without a count and \fs-7, and the shuffle joins
  // them in any order.
  const char* tokens[] = {"{",       "}",     "{\\*",   "\\b",      "\\b0",   "\\u8212",
                          "\\uc2",   "?",     "\\'e9",  "\\'",      "\\~",    "\\fonttbl",
                          "\\f1",    ";",     " ",      "\\par",    "\\pict", "\\bin3",
                          "\\colortbl", "\\red9", "\\cf1", "text",  "\\-",    "\\fs-7",
                          "\\u-10179", "\\'5",  "\r\n", "\\plain", "\\stylesheet", "\\bin"};
  std::mt19937 random(seed);
  for (int round = 0; round < 500; ++round) {
    std::string rtf = "{\\rtf1";
    const int count = std::uniform_int_distribution<>(0, 200)(random);
    for (int i = 0; i < count; ++i) {
      rtf += tokens[std::uniform_int_distribution<std::size_t>(0, std::size(tokens) - 1)(random)];
    }
    const Document doc = read(rtf);
    expectWellFormed(doc);
    // doc.text() gives all the paragraphs' text, so any backslash in it can only be a control word
    // shown as text.
    ASSERT_EQ(doc.text().find('\\'), std::string::npos) << rtf;
  }
}

// Each paragraph is about 60 bytes and reads as "Peg jumps é— over hole" in three runs: bold Peg,
// then plain text (the skipped destination leaves nothing in it), then italic hole. All 50000
// paragraphs must come through.
TEST(RtfBadInput, HugeFileIsReadWhole) {
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}";
  const std::string para = R"({\b Peg} jumps \'e9\u8212? over{\*\x skipped} \i hole\i0\par)";
  const int count = 50000;  // about 3 MB
  for (int i = 0; i < count; ++i) rtf += para;
  rtf += "}";
  const Document doc = read(rtf);
  ASSERT_EQ(doc.paragraphs.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(doc.paragraphs.front().text(), "Peg jumps é— over hole");
  EXPECT_EQ(doc.paragraphs.back().text(), "Peg jumps é— over hole");
  EXPECT_EQ(doc.paragraphs.back().runs.size(), 3u);
}

// Each '\n' ends a paragraph and the final one adds no empty paragraph, so 100000 lines give
// 100000 paragraphs.
TEST(RtfBadInput, HugePlainTextIsReadWhole) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "line " + std::to_string(i) + "\n";
  const Document doc = read(text);
  ASSERT_EQ(doc.paragraphs.size(), 100000u);
  EXPECT_EQ(doc.paragraphs.back().text(), "line 99999");
}

// ---- Files written by word processors ----

struct FileCase {
  // file names one file under tests/data/rtf, and paragraphs lists each paragraph's text in order.
  const char* file;
  std::vector<std::string> paragraphs;
};

// lo_*.rtf are our own documents (lo_*.html, .fodt, .txt beside them) saved by LibreOffice
// Writer with `soffice --headless --convert-to rtf`; wordpad.rtf is as WordPad writes.
TEST(RtfFiles, GiveTheirText) {
  // Trailing spaces, a blank paragraph, table cells as tabs and a \line as '\n' are all part of
  // the expected text, exactly as the files hold them.
  const FileCase cases[] = {
      {"lo_rules.rtf",
       {"How to play",
        "Jump one peg over another into an empty hole; the peg jumped over is removed.",
        "Leave one peg and you have won — fast is better.", "•\tPick the start hole ",
        "•\tBeat the clock ", "Café, naïve, Grüße", "Rank\tTime", "1\t00:01:05", "The end."}},
      {"lo_scores.rtf",
       {"Best times", "Name\tTime\nZoë\t00:00:42",
        "A big and a green word; quotes “like these” and ‘these’ – dashes too.",
        "Æsop, señor, €5"}},
      {"lo_notes.rtf",
       {"Trelk help", "", "Fifteen holes, fourteen pegs.", "Jump until one is left.",
        "Été à Noël: ça marche."}},
      {"wordpad.rtf",
       {"Trelk help", "Pick a peg, then the hole it jumps into. Pegs left: one.",
        "•\tUndo takes back the last jump", "•\tCafé – naïve — “quoted”", "Blue text and € euro"}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = readFile(kDataDir + c.file);
    // An unreadable file comes back empty, so this stops the case rather than comparing an empty
    // document.
    ASSERT_FALSE(bytes.empty());
    const Document doc = read(bytes);
    expectWellFormed(doc);
    std::vector<std::string> got;
    for (const Paragraph& p : doc.paragraphs) got.push_back(p.text());
    EXPECT_EQ(got, c.paragraphs);
  }
}

// Each text must be a whole run in its file. Sizes are half-points, so 48 is 24 pt.
TEST(RtfFiles, GiveTheirFormats) {
  const Rgb red{192, 0, 0};
  const struct {
    const char* file;
    const char* text;
    CharFormat format;
  } cases[] = {
      {"lo_rules.rtf", "How to play", fmt(true, false, false, 48, {}, "Liberation Sans Unicode MS")},
      {"lo_rules.rtf", "empty", fmt(true, false, false, 24, {}, "Liberation Serif")},
      {"lo_rules.rtf", "removed", fmt(false, true, false, 24, {}, "Liberation Serif")},
      {"lo_rules.rtf", "one", fmt(true, true, false, 24, {}, "Liberation Serif")},
      {"lo_rules.rtf", "won", fmt(false, false, true, 24, {}, "Liberation Serif")},
      {"lo_rules.rtf", "Café, naïve, Grüße", fmt(false, false, false, 24, red, "Liberation Serif")},
      {"lo_rules.rtf", "•\t", kPlain},  // the list's symbol font names no family
      {"lo_scores.rtf", "Best times", fmt(true, false, false, 40, Rgb{31, 78, 121}, "Liberation Serif")},
      {"lo_scores.rtf", "00:00:42", fmt(false, false, false, 24, {}, "Liberation Mono")},
      {"lo_scores.rtf", "big", fmt(false, false, false, 32, {}, "Liberation Serif")},
      {"lo_scores.rtf", "green", fmt(false, true, false, 24, Rgb{0, 128, 0}, "Liberation Serif")},
      {"lo_notes.rtf", "Été à Noël: ça marche.", fmt(false, false, false, 20, {}, "Liberation Mono")},
      {"wordpad.rtf", "Trelk help", fmt(true, false, false, 32, {}, "Arial")},
      {"wordpad.rtf", "into", fmt(false, true, false, 22, {}, "Calibri")},
      {"wordpad.rtf", "one", fmt(true, false, false, 22, Rgb{255, 0, 0}, "Calibri")},
      {"wordpad.rtf", "the last jump", fmt(false, false, true, 22, {}, "Calibri")},
      {"wordpad.rtf", "Blue text", fmt(false, false, false, 22, Rgb{0, 77, 187}, "Calibri")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.text);
    const Document doc = read(readFile(kDataDir + c.file));
    const rtf::Run* run = findRun(doc, c.text);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->format, c.format);
  }
}

// Indents stay in the twips the file wrote. A negative first-line indent under a positive left
// indent is a hanging line, as in the list items.
TEST(RtfFiles, GiveTheirParagraphFormats) {
  const struct {
    const char* file;
    int paragraph;
    Alignment align;
    int leftIndent;
    int firstLineIndent;
  } cases[] = {
      {"lo_rules.rtf", 3, Alignment::Left, 709, -283},
      {"lo_rules.rtf", 5, Alignment::Centre, 0, 0},
      {"lo_scores.rtf", 0, Alignment::Centre, 0, 0},
      {"lo_scores.rtf", 3, Alignment::Right, 0, 0},
      {"wordpad.rtf", 0, Alignment::Centre, 0, 0},
      {"wordpad.rtf", 2, Alignment::Left, 720, -360},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " paragraph " + std::to_string(c.paragraph));
    const Document doc = read(readFile(kDataDir + c.file));
    // Guards the index, so a file that reads as fewer paragraphs fails here instead of indexing
    // past the end.
    ASSERT_LT(static_cast<std::size_t>(c.paragraph), doc.paragraphs.size());
    const ParagraphFormat& f = doc.paragraphs[c.paragraph].format;
    EXPECT_EQ(f.align, c.align);
    EXPECT_EQ(f.leftIndent, c.leftIndent);
    EXPECT_EQ(f.firstLineIndent, c.firstLineIndent);
  }
}

// Our own help text, once it is written: every word of it readable, no control word shown.
TEST(RtfFiles, HelpFileReadsClean) {
  const std::string path = TRELK_SOURCE_DIR "/assets/help.rtf";
  // The test is skipped rather than failed while assets/help.rtf does not exist.
  if (!std::ifstream(path)) GTEST_SKIP() << path << " is not there yet";
  const std::string bytes = readFile(path);
  // Without the header the file would be read as plain text and could still pass the other checks,
  // so the header is required first.
  ASSERT_TRUE(std::string_view(bytes).starts_with("{\\rtf")) << "help.rtf is not RTF";
  const Document doc = read(bytes);
  expectWellFormed(doc);
  // Demands more than 200 bytes of text, so a file that reads as nearly nothing fails.
  EXPECT_GT(doc.text().size(), 200u);
  // A backslash may be shown only where the file escapes one.
  std::size_t escaped = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    // Counts the escapes that write a backslash, a doubled backslash and \'5c. ++i steps past the
    // second byte, so a doubled backslash counts once.
    if (bytes[i] == '\\' && (bytes[i + 1] == '\\' || bytes.compare(i + 1, 3, "'5c") == 0)) {
      ++escaped, ++i;
    }
  }
  const std::string text = doc.text();
  // Backslashes escaped inside skipped destinations are counted but not shown, which is why the
  // test checks at most rather than equal.
  EXPECT_LE(std::count(text.begin(), text.end(), '\\'), static_cast<std::ptrdiff_t>(escaped))
      << "a control word shown as text";
}

}  // namespace
}  // namespace trelk::rtf
