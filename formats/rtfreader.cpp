// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader: a single pass over the bytes with an explicit stack of group states.
#include "formats/rtfreader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_set>

#include "formats/textdecoder.h"

namespace trelk::rtf {
namespace {

using text::appendUtf8;
using text::decodeChar;
using text::fromWindows1252;

// Symbol and Wingdings keep their list bullets at these places.
char32_t fromSymbolFont(unsigned char b) {
  if (b == 0xB7) return 0x2022;
  if (b == 0xA7) return 0x25AA;
  return fromWindows1252(b);
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Control words are ASCII whatever the locale says.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Appends `c` to the paragraph, starting a new run when the format changes.
void appendText(Paragraph& para, char32_t c, const CharFormat& format) {
  if (para.runs.empty() || !(para.runs.back().format == format)) para.runs.push_back({{}, format});
  appendUtf8(para.runs.back().text, c);
}

Document readPlainText(std::string_view bytes) {
  Document doc;
  Paragraph para;
  bool open = false;  // a line has begun and not been ended
  for (std::size_t i = 0; i < bytes.size();) {
    const char32_t c = decodeChar(bytes, i);
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
      doc.paragraphs.push_back(std::move(para));
      para = {};
      open = false;
      continue;
    }
    open = true;
    if (c == '\t' || !isControl(c)) appendText(para, c, {});
  }
  if (open) doc.paragraphs.push_back(std::move(para));
  return doc;
}

// Destinations whose content is never shown. Unknown ones marked with \* are skipped too;
// unknown ones without it are read as text, as the format asks.
const std::unordered_set<std::string_view> kSkippedDestinations = {
    "annotation", "atnauthor",     "atnid",      "author",    "bkmkend",     "bkmkstart",
    "datafield",  "docvar",        "fldinst",    "footer",    "footerf",     "footerl",
    "footerr",    "footnote",      "ftncn",      "ftnsep",    "ftnsepc",     "generator",
    "header",     "headerf",       "headerl",    "headerr",   "info",        "listtable",
    "listoverridetable",           "nonshppict", "object",    "operator",    "pict",
    "private",    "revtbl",        "rsidtbl",    "shp",       "stylesheet",  "tc",
    "template",   "themedata",     "title",      "txe",       "userprops",   "xe",
    "xmlnstbl",   "filetbl",       "colorschememapping",      "latentstyles", "pgdsctbl"};

enum class Dest { Text, Skip, FontTable, ColourTable };

// Character formats as the file states them: font and colour by number, resolved per run.
struct CharState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 24;
  int font = -1;    // -1: none chosen
  int colour = 0;   // index into the colour table, whose entry 0 is usually the default ink
  friend bool operator==(const CharState&, const CharState&) = default;
};

struct State {
  Dest dest = Dest::Text;
  CharState chars;
  ParagraphFormat para;
  int uc = 1;  // how many fallback characters follow each \u
};

struct Font {
  std::string name;
  bool symbol = false;  // \fcharset2: bytes are glyph numbers, not letters
};

int clampTwips(int v) { return std::clamp(v, -31680, 31680); }

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  Document read() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        fallback_ = 0;
        if (stack_.size() >= static_cast<std::size_t>(kMaxDepth)) {
          ++overflow_;
        } else {
          stack_.push_back(stack_.empty() ? State{} : stack_.back());
        }
      } else if (c == '}') {
        fallback_ = 0;
        if (overflow_ > 0) {
          --overflow_;
        } else if (!stack_.empty()) {
          closeGroup();
          if (stack_.empty()) break;  // the document's own group has ended
        }
      } else if (c == '\\') {
        escape();
      } else if (c != '\r' && c != '\n' && !stack_.empty()) {
        --pos_;
        const char32_t ch = decodeChar(in_, pos_);
        if (!takeFallback()) text(ch);
      }
    }
    if (!para_.runs.empty()) doc_.paragraphs.push_back(std::move(para_));
    return std::move(doc_);
  }

 private:
  State& top() { return stack_.back(); }

  void closeGroup() {
    if (top().dest == Dest::FontTable) commitFont();
    // Text after a table may resolve to other fonts and colours than before it.
    if (top().dest == Dest::FontTable || top().dest == Dest::ColourTable) lastState_.reset();
    stack_.pop_back();
  }

  // \uN is followed by N characters meant for readers that do not know \u; they go unread.
  bool takeFallback() {
    if (fallback_ == 0) return false;
    --fallback_;
    return true;
  }

  void escape() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!isLetter(c)) {
      ++pos_;
      symbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1]);
    if (negative) ++pos_;
    bool hasParam = false;
    long long value = 0;  // saturates: garbage may bring any number of digits
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
      hasParam = true;
      value = std::min<long long>(value * 10 + (in_[pos_++] - '0'), INT32_MAX);
    }
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    const int param = static_cast<int>(negative ? -value : value);
    if (word == "bin") {  // raw bytes that may hold anything, braces included
      if (hasParam && param > 0) pos_ += std::min<std::size_t>(param, in_.size() - pos_);
      return;
    }
    if (stack_.empty() || takeFallback()) return;
    controlWord(word, hasParam, param);
  }

  void symbol(char c) {
    if (stack_.empty()) return;
    if (c == '\'') {
      int b = 0;
      int digits = 0;
      for (; digits < 2 && pos_ < in_.size(); ++digits) {
        const int h = hexValue(in_[pos_]);
        if (h < 0) break;
        b = b * 16 + h;
        ++pos_;
      }
      if (digits > 0 && !takeFallback()) byte(static_cast<unsigned char>(b));
      return;
    }
    if (c == '*') {
      top().dest = Dest::Skip;
      return;
    }
    if (takeFallback()) return;
    switch (c) {
      case '\\': case '{': case '}': text(static_cast<unsigned char>(c)); break;
      case '~': text(0x00A0); break;
      case '-': text(0x00AD); break;
      case '_': text(0x2011); break;
      case '\r': case '\n': endParagraph(); break;
      default: break;
    }
  }

  static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  const Font* currentFont() const {
    const auto it = fonts_.find(stack_.back().chars.font);
    return it == fonts_.end() ? nullptr : &it->second;
  }

  // A character given by its byte in the file's code page.
  void byte(unsigned char b) {
    const Font* font = currentFont();
    text(font && font->symbol && top().dest == Dest::Text ? fromSymbolFont(b) : fromWindows1252(b));
  }

  void unicode(int param) {
    char32_t c = static_cast<char32_t>(param < 0 ? param + 0x10000 : param) & 0xFFFF;
    const char32_t high = highSurrogate_;
    highSurrogate_ = 0;
    if (c >= 0xD800 && c <= 0xDBFF) {
      highSurrogate_ = c;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      if (high != 0) text(0x10000 + ((high - 0xD800) << 10) + (c - 0xDC00));
    } else {
      // Symbol fonts are often written as their private-use code points.
      const Font* font = currentFont();
      if (font && font->symbol && c >= 0xF020 && c <= 0xF0FF) c = fromSymbolFont(c & 0xFF);
      text(c);
    }
    fallback_ = top().uc;
  }

  void controlWord(std::string_view word, bool hasParam, int param) {
    State& s = top();
    if (word == "fonttbl") {
      s.dest = Dest::FontTable;
      return;
    }
    if (word == "colortbl") {
      s.dest = Dest::ColourTable;
      colours_.clear();
      return;
    }
    if (kSkippedDestinations.contains(word)) s.dest = Dest::Skip;
    switch (s.dest) {
      case Dest::Skip: return;
      case Dest::FontTable: fontTableWord(word, hasParam, param); return;
      case Dest::ColourTable: colourTableWord(word, param); return;
      case Dest::Text: break;
    }
    const bool on = !hasParam || param != 0;
    CharState& ch = s.chars;
    ParagraphFormat& pf = s.para;
    if (word == "par") endParagraph();
    else if (word == "line") text('\n');
    else if (word == "tab") text('\t');
    else if (word == "page" || word == "row" || word == "nestrow") endParagraph();
    else if (word == "cell" || word == "nestcell") ++pendingCells_;
    else if (word == "u" && hasParam) unicode(param);
    else if (word == "uc") s.uc = std::clamp(param, 0, 10);
    else if (word == "b") ch.bold = on;
    else if (word == "i") ch.italic = on;
    else if (word == "ulnone") ch.underline = false;
    else if (word.starts_with("ul") && word != "ulc") ch.underline = on;
    else if (word == "plain") ch = CharState{.font = defaultFont_};
    else if (word == "f") ch.font = param;
    else if (word == "fs") ch.halfPoints = param > 0 ? std::clamp(param, 2, 400) : 24;
    else if (word == "cf") ch.colour = param;
    else if (word == "deff") defaultFont_ = ch.font = param;
    else if (word == "deftab") doc_.defaultTab = param > 0 ? clampTwips(param) : 720;
    else if (word == "pard") pf = {};
    else if (word == "ql") pf.align = Alignment::Left;
    else if (word == "qc") pf.align = Alignment::Centre;
    else if (word == "qr") pf.align = Alignment::Right;
    else if (word == "qj") pf.align = Alignment::Justify;
    else if (word == "sb") pf.spaceBefore = clampTwips(param);
    else if (word == "sa") pf.spaceAfter = clampTwips(param);
    else if (word == "li") pf.leftIndent = clampTwips(param);
    else if (word == "ri") pf.rightIndent = clampTwips(param);
    else if (word == "fi") pf.firstLineIndent = clampTwips(param);
    else if (word == "emdash") text(0x2014);
    else if (word == "endash") text(0x2013);
    else if (word == "emspace") text(0x2003);
    else if (word == "enspace") text(0x2002);
    else if (word == "bullet") text(0x2022);
    else if (word == "lquote") text(0x2018);
    else if (word == "rquote") text(0x2019);
    else if (word == "ldblquote") text(0x201C);
    else if (word == "rdblquote") text(0x201D);
  }

  // In the font table: {\f1\fswiss\fcharset0 Arial;} or, without the inner groups,
  // \f1\fswiss Arial;\f2 Courier;
  void fontTableWord(std::string_view word, bool hasParam, int param) {
    if (word == "u" && hasParam) {
      unicode(param);
    } else if (word == "f") {
      commitFont();
      fontNumber_ = param;
      fontName_.clear();
      fontSymbol_ = false;
    } else if (word == "fcharset") {
      fontSymbol_ = param == 2;
    }
  }

  void commitFont() {
    if (!fontNumber_) return;
    const auto first = fontName_.find_first_not_of(' ');
    const auto last = fontName_.find_last_not_of(' ');
    Font& font = fonts_[*fontNumber_];
    font.name = first == std::string::npos ? "" : fontName_.substr(first, last - first + 1);
    font.symbol = fontSymbol_;
    fontNumber_.reset();
    fontName_.clear();
  }

  // In the colour table: one entry per ';', an entry with no components being the default ink.
  void colourTableWord(std::string_view word, int param) {
    const auto component = static_cast<std::uint8_t>(std::clamp(param, 0, 255));
    if (word == "red") colour_.r = component;
    else if (word == "green") colour_.g = component;
    else if (word == "blue") colour_.b = component;
    else return;
    colourGiven_ = true;
  }

  // A character of the file, to whichever destination is current.
  void text(char32_t c) {
    highSurrogate_ = 0;
    switch (top().dest) {
      case Dest::Skip: return;
      case Dest::FontTable:
        if (c == ';') commitFont();
        else if (fontNumber_ && !isControl(c) && fontName_.size() < 256) appendUtf8(fontName_, c);
        return;
      case Dest::ColourTable:
        if (c == ';') {
          colours_.push_back(colourGiven_ ? std::optional(colour_) : std::nullopt);
          colour_ = {};
          colourGiven_ = false;
        }
        return;
      case Dest::Text: break;
    }
    if (c != '\t' && c != '\n' && isControl(c)) return;
    for (; pendingCells_ > 0; --pendingCells_) appendText(para_, '\t', runFormat());
    appendText(para_, c, runFormat());
    para_.format = top().para;
  }

  // The format of new text, resolved once per change of state rather than per character.
  const CharFormat& runFormat() {
    const CharState& ch = top().chars;
    if (lastState_ == ch) return lastFormat_;
    lastState_ = ch;
    lastFormat_ = CharFormat{};
    lastFormat_.bold = ch.bold;
    lastFormat_.italic = ch.italic;
    lastFormat_.underline = ch.underline;
    lastFormat_.halfPoints = ch.halfPoints;
    if (ch.colour >= 0 && static_cast<std::size_t>(ch.colour) < colours_.size()) {
      lastFormat_.colour = colours_[ch.colour];
    }
    if (const Font* font = currentFont(); font && !font->symbol) lastFormat_.font = font->name;
    return lastFormat_;
  }

  void endParagraph() {
    if (top().dest != Dest::Text) return;
    pendingCells_ = 0;
    para_.format = top().para;
    doc_.paragraphs.push_back(std::move(para_));
    para_ = {};
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<State> stack_;
  int overflow_ = 0;          // groups opened beyond kMaxDepth and not yet closed
  int fallback_ = 0;          // fallback characters still to pass over
  char32_t highSurrogate_ = 0;
  int pendingCells_ = 0;      // cell ends not yet written as tabs, so a row ends with none
  Document doc_;
  Paragraph para_;

  std::map<int, Font> fonts_;
  int defaultFont_ = -1;
  std::optional<int> fontNumber_;  // the font table entry being read
  std::string fontName_;
  bool fontSymbol_ = false;

  std::vector<std::optional<Rgb>> colours_;
  Rgb colour_;
  bool colourGiven_ = false;

  std::optional<CharState> lastState_;
  CharFormat lastFormat_;
};

}  // namespace

std::string Paragraph::text() const {
  std::string out;
  for (const Run& run : runs) out += run.text;
  return out;
}

std::string Document::text() const {
  std::string out;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (i > 0) out += '\n';
    out += paragraphs[i].text();
  }
  return out;
}

Document read(std::string_view bytes) {
  std::string_view rest = bytes;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
  if (rest.starts_with("{\\rtf")) return Reader(rest).read();
  return readPlainText(bytes);
}

}  // namespace trelk::rtf
