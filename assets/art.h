// SPDX-License-Identifier: GPL-3.0-or-later
// Resource paths of the game's pictures; link `trelkart` to have them.
// Qt loads <name>@2x.png by itself on a screen scaled 200%; a window's outline is always taken
// from the 1x picture: everything pure green RGB(0, 255, 0) lies outside it.
#pragma once

#include <array>

namespace trelk::art {

// Window backgrounds, of the sizes layout/windows.h gives as kPicturePixels.
inline constexpr char kTitle[] = ":/art/title.png";      // shaped
inline constexpr char kMenu[] = ":/art/menu.png";        // shaped
inline constexpr char kBoard[] = ":/art/board.png";      // shaped
inline constexpr char kOptions[] = ":/art/options.png";  // shaped
inline constexpr char kHiscore[] = ":/art/hiscore.png";  // shaped
inline constexpr char kHelp[] = ":/art/help.png";
inline constexpr char kAbout[] = ":/art/about.png";      // shaped
inline constexpr char kMessage[] = ":/art/message.png";  // quit, name, stuck offer
inline constexpr char kNotice[] = ":/art/notice.png";    // no win, new start, missing help

// 32x32 with a transparent surround, drawn at the upper-left corner of a hole box; the pegs'
// pictures are plainPeg and bigPeg below.
inline constexpr char kMarker[] = ":/art/marker.png";

// 32x32 pointers, hot spot at (0, 0).
inline constexpr char kPointerHand[] = ":/art/pointer_hand.png";
inline constexpr char kPointerArrow[] = ":/art/pointer_arrow.png";

// The board window's icon; no @2x, each size is its own picture.
inline constexpr char kIconSvg[] = ":/art/icon.svg";
inline constexpr std::array<const char*, 8> kIcons{
    ":/art/icon_16.png", ":/art/icon_22.png",  ":/art/icon_24.png",  ":/art/icon_32.png",
    ":/art/icon_48.png", ":/art/icon_64.png", ":/art/icon_128.png", ":/art/icon_256.png",
};

// The plain and big peg of `pegcolor`, a number of catalogue::kPegColours
// (":/art/peg_<name>.png", ":/art/big_<name>.png"); any other value gives the default colour's.
// The text lives as long as the program.
const char* plainPeg(int pegcolor);
const char* bigPeg(int pegcolor);

}  // namespace trelk::art
