// SPDX-License-Identifier: GPL-3.0-or-later
// The game's windows and their names: the one table the windows take their objectName (and
// X11 window role) from, the flow names them by, and layout.json keys their places with.
#pragma once

#include <array>
#include <cstddef>

namespace trelk::layout {

enum class Window : int {
  Title,     // the splash
  Nameme,    // the player's name
  Menu,      // the start position
  Main,      // the board
  Options,
  Hiscore,   // the best times
  Help,
  About,
  Message,   // "Quit?"
  Busted,    // the stuck offer
  Nowin,     // a hint on a board that can no longer be won
  Newstart,  // the options' question before a new start position
  Nohelp,    // the help file is missing
};

inline constexpr std::array<const char*, 13> kWindowNames{
    "title", "nameme", "menu", "main", "options", "hiscore", "help", "about", "message", "busted", "nowin",
    "newstart", "nohelp",
};
static_assert(static_cast<std::size_t>(Window::Nohelp) + 1 == kWindowNames.size(), "a name for every window");

constexpr const char* nameOf(Window window) { return kWindowNames[static_cast<std::size_t>(window)]; }

}  // namespace trelk::layout
