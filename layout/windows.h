// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything lies on the game's windows, in twips from each window's upper-left corner,
// the size of each text in points, the faces they are set in, and the size of each window's
// background picture in pixels: the one place the windows, the painter of their pictures and
// the tests take it from. A window shows its picture from the upper-left corner on, as much of
// it as the window's size holds.
#pragma once

#include <array>
#include <cstdint>

#include "layout/geometry.h"

namespace trelk::layout {

// A shaped window's picture is pure green, RGB(0, 255, 0), outside the window's outline.
inline constexpr std::uint32_t kOutsideGreen = 0xff00ff00;

// The game's face: every label, caption and list, and the words the art carries.
inline constexpr char kFontFamily[] = "Liberation Sans";
// The face of the game's name and of the line under it, on the splash and the about panel.
inline constexpr char kNameFontFamily[] = "Liberation Serif";

// The splash window.
namespace title {
inline constexpr Size kSize{5415, 4560};
inline constexpr Size kPicturePixels{361, 305};
}  // namespace title

// The name window.
namespace nameme {
inline constexpr Size kSize{3075, 1470};
inline constexpr Shadowed kPrompt{{270, 330, 1215, 240}, {225, 375}};  // "Your name..."
inline constexpr Text kNameBox{{240, 615, 2535, 360}, 12};
inline constexpr Shadowed kHint{{{1860, 960, 945, 210}, 8.25}, {1815, 1005}};  // "and hit enter."
}  // namespace nameme

// The start-position window: one spot over each small board, by start hole.
namespace menu {
inline constexpr Size kSize{6300, 5580};
inline constexpr Size kPicturePixels{420, 375};
inline constexpr std::array<Rect, 15> kSpots{{
    {30, 90, 1170, 1050},    {1245, 90, 1170, 1050},  {2490, 120, 1170, 1050}, {3765, 105, 1170, 1050},
    {5100, 120, 1170, 1050}, {615, 1215, 1170, 1050}, {1830, 1215, 1170, 1050}, {3075, 1230, 1170, 1050},
    {4365, 1215, 1170, 1050}, {1245, 2265, 1170, 1050}, {2460, 2295, 1170, 1050}, {3735, 2295, 1170, 1050},
    {1800, 3375, 1170, 1050}, {3120, 3390, 1170, 1050}, {2460, 4440, 1170, 1050},
}};
// "Choose your starting position", on the plaque at the lower left; the window writes it.
inline constexpr Rect kCaption{240, 4560, 2070, 990};
}  // namespace menu

// The board window.
namespace board {
inline constexpr Size kSize{7200, 5700};
inline constexpr Size kPicturePixels{480, 380};
// Each click on the clock widens the window by this much.
inline constexpr int kWidening = 200;
// The hole boxes by hole index; a 32x32 picture at a box's corner sits centred in its hole.
inline constexpr std::array<Rect, 15> kHoles{{
    {555, 840, 480, 480},   {1560, 825, 480, 480},  {2520, 855, 480, 480},  {3525, 795, 480, 480},
    {4485, 795, 480, 480},  {1110, 1620, 480, 480}, {2025, 1605, 480, 480}, {2985, 1590, 480, 480},
    {3960, 1665, 480, 480}, {1560, 2460, 480, 480}, {2520, 2445, 480, 480}, {3495, 2475, 480, 480},
    {1995, 3240, 480, 480}, {2970, 3255, 480, 480}, {2490, 4080, 480, 480},
}};
inline constexpr Text kMoveList{5160, 3240, 1890, 2190};
inline constexpr Text kClock{{3360, 4725, 1470, 270}, 12};
inline constexpr Shadowed kUndo{{630, 4725, 1455, 240}, {600, 4740}};
inline constexpr Shadowed kRestart{{705, 5310, 600, 240}, {675, 5325}};
inline constexpr Shadowed kBestTimes{{1650, 5310, 960, 240}, {1620, 5325}};
inline constexpr Shadowed kOptions{{2805, 5310, 690, 240}, {2775, 5325}};
inline constexpr Shadowed kHelp{{3705, 5310, 480, 240}, {3675, 5325}};  // room to its right for a longer word
inline constexpr Shadowed kExit{{4485, 5310, 360, 240}, {4455, 5325}};
inline constexpr Rect kMinimise{4320, 225, 225, 180};
// "Ready...", "Set..." and "GO!" from the left, the middle and the right of one line over the
// board, which ends short of the minimise square and the raised rim the art gives it.
inline constexpr int kCountdownGap = 90;
inline constexpr Text kCountdown{{1035, 195, kMinimise.left - kCountdownGap - 1035, 360}, 14.25};
// The hidden clock switch: it lies on green, cut away with the outline.
inline constexpr Rect kClockSwitch{4620, 3195, 360, 180};
}  // namespace board

// The options window.
namespace options {
inline constexpr Size kSize{6000, 5700};
inline constexpr Size kPicturePixels{400, 380};
inline constexpr Shadowed kColourHeading{{1245, 405, 1875, 240}, {1215, 435}};  // "Change peg color..."
// The five colours, red to green: the peg picture in its cup, and the name of the chosen one,
// written in its colour over a black copy.
struct Colour {
  Rect cup;
  Shadowed name;
};
inline constexpr double kColourNamePoints = 9;
inline constexpr std::array<Colour, 5> kColours{{
    // Red's and Blue's names have room for a longer word to their right, up to the next cup.
    {{960, 750, 480, 480}, {{{1050, 1230, 555, 225}, kColourNamePoints}, {1035, 1260}}},
    {{1860, 750, 480, 480}, {{{1815, 1230, 630, 225}, kColourNamePoints}, {1785, 1245}}},
    {{2790, 750, 480, 480}, {{{2790, 1215, 555, 225}, kColourNamePoints}, {2760, 1215}}},
    {{3660, 735, 480, 480}, {{{3750, 1200, 555, 225}, kColourNamePoints}, {3720, 1230}}},
    {{4560, 735, 480, 480}, {{{4575, 1200, 510, 225}, kColourNamePoints}, {4545, 1230}}},
}};
// The three switches, sounds, indicators and identifiers: a caption and its "On" or "Off".
struct Switch {
  Shadowed caption;
  Shadowed onOff;
};
inline constexpr double kOnOffPoints = 14.25;
inline constexpr std::array<Switch, 3> kSwitches{{
    {{{2220, 1680, 1080, 240}, {2190, 1710}}, {{{3405, 1635, 405, 330}, kOnOffPoints}, {3360, 1680}}},
    {{{1440, 2040, 2355, 240}, {1410, 2070}}, {{{3900, 1995, 405, 330}, kOnOffPoints}, {3855, 2040}}},
    {{{1695, 2460, 1755, 240}, {1665, 2490}}, {{{3510, 2400, 405, 330}, kOnOffPoints}, {3465, 2445}}},
}};
inline constexpr Shadowed kChangeName{{1995, 3375, 1995, 240}, {1980, 3420}};
inline constexpr Shadowed kNewStart{{1740, 3045, 2445, 240}, {1725, 3090}};
inline constexpr Shadowed kAbout{{945, 5295, 1080, 240}, {915, 5325}};
inline constexpr Shadowed kClose{{4545, 5310, 525, 240}, {4515, 5340}};
}  // namespace options

// The best-times window.
namespace hiscore {
inline constexpr Size kSize{6000, 5700};
inline constexpr Size kPicturePixels{400, 380};
// The heading's shadow has a wider box of its own; centred, it falls just left of the white.
inline constexpr Text kHeading{{2145, 150, 1710, 360}, 15.75};
inline constexpr Text kHeadingShadow{{1605, 180, 2730, 360}, kHeading.points};
// Ranks 1 to 5, each smaller than the one above; the art lays a golden plate under them all.
inline constexpr std::array<Text, 5> kRanks{{
    {{1560, 930, 2895, 255}, 11.25},
    {{1665, 1320, 2595, 240}, 9.75},
    {{1755, 1680, 2445, 225}, 9},
    {{1530, 2025, 2865, 210}, 8.25},
    {{1725, 2355, 2505, 210}, 8.25},
}};
inline constexpr double kActionPoints = 11.25;
inline constexpr Shadowed kClear{{{870, 5295, 570, 270}, kActionPoints}, {840, 5325}};
inline constexpr Shadowed kClose{{{4485, 5295, 630, 270}, kActionPoints}, {4455, 5325}};
}  // namespace hiscore

// The help window: the help text on a page of paper.
namespace help {
inline constexpr Size kSize{6195, 3000};
inline constexpr Size kPicturePixels{414, 200};
inline constexpr Rect kText{795, 345, 4485, 2055};
inline constexpr Shadowed kClose{{5160, 2415, 525, 240}, {5130, 2430}};
}  // namespace help

// The about window: a click on its information panel leads back.
namespace about {
inline constexpr Size kSize{5400, 4545};
inline constexpr Size kPicturePixels = title::kPicturePixels;  // the title art, a panel laid over it
inline constexpr Rect kPanel{675, 555, 4065, 2145};
// The panel's lines, which the window writes on its paper, each centred in its box: the name,
// the version, what the game is, and the copyright with the way back. The art rules a line
// between the version and the rest.
inline constexpr Rect kName{705, 735, 4005, 480};
inline constexpr Rect kVersion{705, 1245, 4005, 270};
inline constexpr Rect kTagline{705, 1605, 4005, 540};
inline constexpr Rect kCopyright{705, 2280, 4005, 240};
}  // namespace about

// The quit confirmation.
namespace message {
inline constexpr Size kSize{3090, 1485};
// A plain wooden plate, which the name window and the stuck offer show too.
inline constexpr Size kPicturePixels{205, 99};
inline constexpr double kPoints = 14.25;  // the question and its answers
// Each centred, with room across the plate for a longer word at the design's size: shrunk, a
// word would read as a doubled letter over its shadow, which lies as far off as in English.
inline constexpr Shadowed kQuestion{{{1185, 195, 765, 330}, kPoints, 1635}, {1125, 210}};  // "Quit?"
inline constexpr Shadowed kYes{{{600, 735, 555, 330}, kPoints, 645}, {540, 750}};
inline constexpr Shadowed kNo{{{1995, 735, 405, 330}, kPoints, 795}, {1935, 750}};
}  // namespace message

// The stuck offer.
namespace busted {
inline constexpr Size kSize{3075, 1485};
// The question wraps; its shadow's box is larger than its own.
inline constexpr double kPoints = 12;  // the question and its answers
inline constexpr Text kQuestion{{270, 105, 2520, 870}, kPoints};
inline constexpr Rect kQuestionShadow{225, 90, 2520, 945};
// The answers, centred, with room for a longer word toward the middle and the plate's edge.
inline constexpr Shadowed kYes{{{240, 1050, 420, 285}, kPoints, 380}, {225, 1065}};
inline constexpr Shadowed kNo{{{2385, 1050, 420, 285}, kPoints, 380}, {2370, 1080}};
}  // namespace busted

// The no-win message of a hint: "No win from here. Undo or restart." and OK.
namespace nowin {
inline constexpr Size kSize{6750, 2250};
// A wider wooden plate, which the new-start question and the missing-help box show too.
inline constexpr Size kPicturePixels{450, 150};
inline constexpr double kPoints = 12;       // the words
inline constexpr double kOkPoints = 14.25;  // OK, and the new-start question's answers
inline constexpr Shadowed kText{{{300, 450, 6150, 720}, kPoints}, {255, 465}};
inline constexpr Shadowed kOk{{{2775, 1605, 1200, 330}, kOkPoints}, {2715, 1620}};  // room for a longer word
}  // namespace nowin

// The question before a new start position: "This will reset your current game." and
// "Continue?", with Yes and No.
namespace newstart {
inline constexpr Size kSize = nowin::kSize;
inline constexpr Shadowed kQuestion{{{300, 270, 6150, 1080}, nowin::kPoints}, {255, 285}};
inline constexpr Shadowed kYes{{{1230, 1605, 1200, 330}, nowin::kOkPoints}, {1170, 1620}};
inline constexpr Shadowed kNo{{{4320, 1605, 1200, 330}, nowin::kOkPoints}, {4260, 1620}};
}  // namespace newstart

// The missing help file: a heading, three lines that say where the file belongs and whom to
// ask, and OK.
namespace nohelp {
inline constexpr Size kSize = nowin::kSize;
inline constexpr Shadowed kHeading{{{300, 240, 6150, 330}, 11.25}, {270, 255}};
inline constexpr Shadowed kText{{{300, 660, 6150, 870}, kTextPoints}, {270, 675}};
inline constexpr Shadowed kOk = nowin::kOk;
}  // namespace nohelp

}  // namespace trelk::layout
