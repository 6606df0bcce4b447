# SPDX-License-Identifier: GPL-3.0-or-later
# The names CMake needs from catalogue.h, read from its tables' rows: a change to the header
# configures again, and tests/catalogue_test.cpp checks that these lists are the header's.
#   TRELK_WAVE_FILES   the cues' wave files, in kCues' order
#   TRELK_PEG_COLOURS  the peg colours' names, in number order
#   TRELK_PROGRAM_ID   the desktop's id of the game
#   TRELK_SOUND_LIBRARY the sound library's file name beside the program
set(_trelk_catalogue ${CMAKE_CURRENT_LIST_DIR}/catalogue.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_trelk_catalogue})

file(STRINGS ${_trelk_catalogue} _trelk_rows REGEX "^ *{Cue::[A-Za-z]+, \"[a-z]+\", \"[^\"]+\"},$")
set(TRELK_WAVE_FILES)
foreach(row IN LISTS _trelk_rows)
  string(REGEX REPLACE "^.*, \"([^\"]+)\"},$" "\\1" file "${row}")
  list(APPEND TRELK_WAVE_FILES ${file})
endforeach()

file(STRINGS ${_trelk_catalogue} _trelk_rows REGEX "^ *{[0-9]+, \"[a-z]+\", {")
set(TRELK_PEG_COLOURS)
foreach(row IN LISTS _trelk_rows)
  string(REGEX REPLACE "^ *{[0-9]+, \"([a-z]+)\".*$" "\\1" name "${row}")
  list(APPEND TRELK_PEG_COLOURS ${name})
endforeach()

file(STRINGS ${_trelk_catalogue} _trelk_rows REGEX "^inline constexpr char kProgramId\\[\\] = \"[^\"]+\"")
string(REGEX REPLACE "^.*= \"([^\"]+)\".*$" "\\1" TRELK_PROGRAM_ID "${_trelk_rows}")

file(STRINGS ${_trelk_catalogue} _trelk_rows REGEX "^inline constexpr char kSoundLibrary\\[\\] = \"[^\"]+\"")
string(REGEX REPLACE "^.*= \"([^\"]+)\".*$" "\\1" TRELK_SOUND_LIBRARY "${_trelk_rows}")

if(NOT TRELK_WAVE_FILES OR NOT TRELK_PEG_COLOURS OR NOT TRELK_PROGRAM_ID OR NOT TRELK_SOUND_LIBRARY)
  message(FATAL_ERROR "catalogue.cmake: no wave files, peg colours, program id or sound library in ${_trelk_catalogue}")
endif()
