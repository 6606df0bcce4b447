// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the windows' layout as JSON, in the pixels the windows round it to, so the end-to-end
// runs look and click where the windows really put things; beside it the catalogue's names
// they need (the cues' wave files, the game's files) and the game's figures they check.
//   trelk_layout_json FILE
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/catalogue.h"
#include "game/game.h"
#include "layout/windownames.h"
#include "layout/windows.h"

namespace {

using namespace trelk::layout;

// Emits "[width, height]" with each value passed through px, so the runs get the window's whole
// pixels; two ints of at most 11 characters each, plus "[, ]", fit in the 32 bytes.
std::string json(const Size& s) {
  char text[32];
  std::snprintf(text, sizeof text, "[%d, %d]", px(s.width), px(s.height));
  return text;
}

// The array holds left, top, width and height, not right and bottom. Four ints of at most 11
// characters each, plus separators, fit in the 64 bytes.
std::string json(const Rect& r) {
  char text[64];
  std::snprintf(text, sizeof text, "[%d, %d, %d, %d]", px(r.left), px(r.top), px(r.width), px(r.height));
  return text;
}

// A label with a shadow is clicked on its white copy.
std::string json(const Shadowed& label) { return json(label.white); }

// Takes any range of Rect. The separator test works because out holds only "[" until the first
// rect is added. An empty range gives "[]"; two rects give "[[l, t, w, h], [l, t, w, h]]".
template <class Places>
std::string list(const Places& places) {
  std::string out = "[";
  for (const Rect& r : places) {
    if (out.size() > 1) out += ", ";
    out += json(r);
  }
  return out + "]";
}

// A JSON string literal for a C string: each double quote or backslash gets a backslash in front,
// so say "hi" becomes "say \"hi\"" with the outer quotes added.
std::string quoted(const char* text) {
  std::string out = "\"";
  for (const char* c = text; *c; ++c) {
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  return out + "\"";
}

// The "catalogue" object: the names of catalogue/catalogue.h the runs use.
std::string catalogueJson() {
  namespace catalogue = trelk::catalogue;
  // The cues become "name": "file" members of one object and the colours become the items of one
  // array. A comma goes in front of every entry after the first, so empty tables give {} and [].
  std::string cues, colours;
  for (const catalogue::CueWave& cue : catalogue::kCues)
    cues += (cues.empty() ? "" : ", ") + quoted(cue.name) + ": " + quoted(cue.file);
  for (const catalogue::PegColour& colour : catalogue::kPegColours)
    colours += (colours.empty() ? "" : ", ") + quoted(colour.name);
  // The indents and the closing "  }" place this object at the second level, after the two-space
  // key "catalogue" that main writes.
  return "{\n    \"program_id\": " + quoted(catalogue::kProgramId) + ",\n    \"title\": " + quoted(catalogue::kTitle) +
         ",\n    \"settings_file\": " + quoted(catalogue::kSettingsFile) + ",\n    \"move_log\": " +
         quoted(catalogue::kMoveLog) + ",\n    \"sound_library\": " + quoted(catalogue::kSoundLibrary) +
         ",\n    \"help_file\": " + quoted(catalogue::kHelpFile) + ",\n    \"cues\": {" + cues +
         "},\n    \"peg_colours\": [" + colours + "]\n  }";
}

using Places = std::pair<Window, std::vector<std::pair<const char*, std::string>>>;

// By the windows' names and the controls' roles.
std::vector<Places> windows() {
  // Keys keep this order in the output because main walks the vector. For Options, "sounds" is the
  // first switch's Shadowed and so its white copy, "switches" holds the three switches' white
  // copies, and "colours" holds the five cups.
  return {
      {Window::Title, {{"size", json(title::kSize)}}},
      {Window::Nameme, {{"size", json(nameme::kSize)}, {"name_box", json(nameme::kNameBox)}}},
      {Window::Menu, {{"size", json(menu::kSize)}, {"spots", list(menu::kSpots)}}},
      {Window::Main,
       {{"size", json(board::kSize)},
        {"holes", list(board::kHoles)},
        {"move_list", json(board::kMoveList)},
        {"countdown", json(board::kCountdown)},
        {"clock", json(board::kClock)},
        {"undo", json(board::kUndo)},
        {"restart", json(board::kRestart)},
        {"best_times", json(board::kBestTimes)},
        {"options", json(board::kOptions)},
        {"help", json(board::kHelp)},
        {"exit", json(board::kExit)},
        {"minimise", json(board::kMinimise)}}},
      {Window::Options,
       {{"size", json(options::kSize)},
        {"change_name", json(options::kChangeName)},
        {"new_start", json(options::kNewStart)},
        {"sounds", json(options::kSwitches[0].onOff)},
        {"switches", list(std::vector<Rect>{options::kSwitches[0].onOff.white, options::kSwitches[1].onOff.white,
                                            options::kSwitches[2].onOff.white})},
        {"colours", list(std::vector<Rect>{options::kColours[0].cup, options::kColours[1].cup, options::kColours[2].cup,
                                           options::kColours[3].cup, options::kColours[4].cup})},
        {"about", json(options::kAbout)},
        {"close", json(options::kClose)}}},
      {Window::Hiscore,
       {{"size", json(hiscore::kSize)},
        {"ranks", list(hiscore::kRanks)},
        {"clear", json(hiscore::kClear)},
        {"close", json(hiscore::kClose)}}},
      {Window::Help, {{"size", json(help::kSize)}, {"text", json(help::kText)}, {"close", json(help::kClose)}}},
      {Window::About, {{"size", json(about::kSize)}, {"panel", json(about::kPanel)}}},
      {Window::Message, {{"size", json(message::kSize)}, {"yes", json(message::kYes)}, {"no", json(message::kNo)}}},
      {Window::Busted, {{"size", json(busted::kSize)}, {"yes", json(busted::kYes)}, {"no", json(busted::kNo)}}},
      {Window::Nowin, {{"size", json(nowin::kSize)}, {"ok", json(nowin::kOk)}}},
      {Window::Newstart,
       {{"size", json(newstart::kSize)}, {"yes", json(newstart::kYes)}, {"no", json(newstart::kNo)}}},
      {Window::Nohelp, {{"size", json(nohelp::kSize)}, {"ok", json(nohelp::kOk)}}},
  };
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 if the file cannot be written, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  // The whole document is built in memory first and then written with a single fwrite.
  std::string out = "{\n  \"windows\": {\n";
  const std::vector<Places> all = windows();
  // Only the last window's closing brace has no comma, because JSON allows no trailing comma. With
  // 13 windows, w from 0 to 11 gets "},".
  for (std::size_t w = 0; w < all.size(); ++w) {
    out += std::string("    \"") + nameOf(all[w].first) + "\": {\n";
    const auto& places = all[w].second;
    for (std::size_t i = 0; i < places.size(); ++i) {
      out += std::string("      \"") + places[i].first + "\": " + places[i].second;
      // Same rule for one window's members: with three members, i = 0 and 1 end with ",\n" and i =
      // 2 ends with "\n".
      out += i + 1 < places.size() ? ",\n" : "\n";
    }
    out += w + 1 < all.size() ? "    },\n" : "    }\n";
  }
  // The catalogue object ends with "," because hint_seconds follows it as the last member.
  out += "  },\n  \"catalogue\": " + catalogueJson() + ",\n";
  // What a hint adds to the time, which the hint run checks the filed time against.
  out += "  \"hint_seconds\": " + std::to_string(trelk::kHintSeconds) + "\n}\n";
  std::FILE* file = std::fopen(argv[1], "w");
  // The || chain stops at the first failure. A failed open, a short write or a failing close each
  // give exit 1. The close is checked because buffered bytes may only reach the file when it
  // closes.
  if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
