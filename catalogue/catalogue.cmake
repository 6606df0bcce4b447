# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue's tables have one source, catalogue.json. trelk_read_catalogue() checks it and
# makes from it both what CMake needs and the C++ header the game compiles (tables.h.in filled
# in), so the files the build paints, embeds and installs are the ones the game reads.
#
#   trelk_read_catalogue(JSON HEADER)
#     Fails the configure, naming the row, on anything it would not read as meant. Writes HEADER
#     (only when its text changes) and sets in the caller's scope:
#       TRELK_WAVE_FILES   the cues' wave files, in the cues' order
#       TRELK_PEG_COLOURS  the peg colours' names, in number order
#       TRELK_PROGRAM_ID   the desktop's id of the game
#       TRELK_SOUND_LIBRARY the sound library's file name, as the build makes and installs it
# Runs in a project and under `cmake -P` alike (tests/catalogue_rows.cmake).

set(_trelk_catalogue_dir ${CMAKE_CURRENT_LIST_DIR})

# _trelk_json(OUT WHAT ...): string(JSON OUT ... ) that fails with WHAT named instead of CMake's
# own wording.
macro(_trelk_json out what)
  string(JSON ${out} ERROR_VARIABLE _trelk_json_error ${ARGN})
  if(_trelk_json_error)
    _trelk_catalogue_fail("${what}: ${_trelk_json_error}")
  endif()
endmacro()

function(_trelk_catalogue_fail why)
  message(FATAL_ERROR "${_trelk_catalogue_file}: ${why}")
endfunction()

# _trelk_members(JSON PATH WHAT NAMES...): the object at PATH has exactly the members NAMES,
# so a misspelt one is an error rather than a row quietly read without it.
function(_trelk_members json what)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "AT;NAMES")
  _trelk_json(type "${what}" TYPE "${json}" ${arg_AT})
  if(NOT type STREQUAL "OBJECT")
    _trelk_catalogue_fail("${what} is a ${type}, not an object")
  endif()
  _trelk_json(count "${what}" LENGTH "${json}" ${arg_AT})
  set(seen)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      _trelk_json(member "${what}" MEMBER "${json}" ${arg_AT} ${i})
      if(NOT member IN_LIST arg_NAMES)
        _trelk_catalogue_fail("${what} has \"${member}\", which is none of ${arg_NAMES}")
      endif()
      list(APPEND seen ${member})
    endforeach()
  endif()
  foreach(name IN LISTS arg_NAMES)
    if(NOT name IN_LIST seen)
      _trelk_catalogue_fail("${what} has no \"${name}\"")
    endif()
  endforeach()
endfunction()

# _trelk_text(OUT JSON WHAT REGEX PATH...): the string at PATH, which must match REGEX whole.
function(_trelk_text out json what regex)
  _trelk_json(type "${what}" TYPE "${json}" ${ARGN})
  _trelk_json(value "${what}" GET "${json}" ${ARGN})
  if(NOT type STREQUAL "STRING" OR NOT value MATCHES "^${regex}$")
    _trelk_catalogue_fail("${what} is ${value}, not a text of the form ${regex}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# _trelk_whole(OUT JSON WHAT LOW HIGH PATH...): the whole number at PATH, LOW to HIGH.
function(_trelk_whole out json what low high)
  _trelk_json(type "${what}" TYPE "${json}" ${ARGN})
  _trelk_json(value "${what}" GET "${json}" ${ARGN})
  if(NOT type STREQUAL "NUMBER" OR NOT value MATCHES "^[0-9]+$" OR value LESS low OR value GREATER high)
    _trelk_catalogue_fail("${what} is ${value}, not a whole number from ${low} to ${high}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# _trelk_rows(OUT JSON NAME): the count of the array NAME, which must hold at least one row.
function(_trelk_rows out json name)
  _trelk_json(type "${name}" TYPE "${json}" ${name})
  if(NOT type STREQUAL "ARRAY")
    _trelk_catalogue_fail("${name} is a ${type}, not a list of rows")
  endif()
  _trelk_json(count "${name}" LENGTH "${json}" ${name})
  if(count EQUAL 0)
    _trelk_catalogue_fail("${name} has no row")
  endif()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(trelk_read_catalogue json_file header)
  set(_trelk_catalogue_file ${json_file})
  file(READ ${json_file} json)
  string(JSON type ERROR_VARIABLE error TYPE "${json}")
  if(error)
    _trelk_catalogue_fail("not JSON: ${error}")
  endif()
  _trelk_members("${json}" "the file" NAMES programId soundLibrary cues pegColours)

  # A reverse domain name: it names the desktop entry, the icons and the metainfo file.
  _trelk_text(program_id "${json}" "programId" "[a-z][a-z0-9]*(\\.[A-Za-z][A-Za-z0-9]*)+" programId)
  # A plain name: the build names the library so, and the game loads it from its library folder.
  _trelk_text(sound_library "${json}" "soundLibrary" "lib[a-z0-9_]+\\.so" soundLibrary)

  _trelk_rows(count "${json}" cues)
  math(EXPR last "${count} - 1")
  set(enum)
  set(cue_rows)
  set(files)
  foreach(i RANGE ${last})
    set(what "cues row ${i}")
    _trelk_members("${json}" "${what}" AT cues ${i} NAMES cue name file)
    _trelk_text(cue "${json}" "${what}'s cue" "[A-Z][A-Za-z0-9]*" cues ${i} cue)
    _trelk_text(name "${json}" "${what}'s name" "[a-z][a-z0-9_]*" cues ${i} name)
    # A plain name: the painter writes it into the build folder and CMake installs it.
    _trelk_text(file "${json}" "${what}'s file" "[a-z0-9_]+\\.wav" cues ${i} file)
    foreach(field IN ITEMS cue name file)
      if(${field} IN_LIST ${field}s_seen)
        _trelk_catalogue_fail("${what}'s ${field} ${${field}} stands in an earlier row too")
      endif()
      list(APPEND ${field}s_seen ${${field}})
    endforeach()
    list(APPEND enum ${cue})
    list(APPEND files ${file})
    string(APPEND cue_rows "    {Cue::${cue}, \"${name}\", \"${file}\"},\n")
  endforeach()
  list(JOIN enum ", " TRELK_CATALOGUE_CUE_ENUM)
  set(TRELK_CATALOGUE_CUE_COUNT ${count})
  set(TRELK_CATALOGUE_CUE_ROWS "${cue_rows}")

  _trelk_rows(count "${json}" pegColours)
  math(EXPR last "${count} - 1")
  set(colour_rows)
  set(colours)
  foreach(i RANGE ${last})
    set(what "pegColours row ${i}")
    _trelk_members("${json}" "${what}" AT pegColours ${i} NAMES number name paint label)
    # The settings keep the number: the rows stand in its order from 1, with no gap.
    math(EXPR number "${i} + 1")
    _trelk_whole(got "${json}" "${what}'s number" ${number} ${number} pegColours ${i} number)
    _trelk_text(name "${json}" "${what}'s name" "[a-z]+" pegColours ${i} name)
    if(name IN_LIST colours)
      _trelk_catalogue_fail("${what}'s name ${name} stands in an earlier row too")
    endif()
    list(APPEND colours ${name})
    set(row "    {${number}, \"${name}\"")
    foreach(field IN ITEMS paint label)
      _trelk_json(type "${what}'s ${field}" TYPE "${json}" pegColours ${i} ${field})
      _trelk_json(length "${what}'s ${field}" LENGTH "${json}" pegColours ${i} ${field})
      if(NOT type STREQUAL "ARRAY" OR NOT length EQUAL 3)
        _trelk_catalogue_fail("${what}'s ${field} is no [red, green, blue]")
      endif()
      set(rgb)
      foreach(c RANGE 2)
        _trelk_whole(value "${json}" "${what}'s ${field}" 0 255 pegColours ${i} ${field} ${c})
        list(APPEND rgb ${value})
      endforeach()
      list(JOIN rgb ", " rgb)
      string(APPEND row ", {${rgb}}")
    endforeach()
    string(APPEND colour_rows "${row}},\n")
  endforeach()
  set(TRELK_CATALOGUE_PEG_COLOUR_COUNT ${count})
  set(TRELK_CATALOGUE_PEG_COLOUR_ROWS "${colour_rows}")

  set(TRELK_CATALOGUE_PROGRAM_ID ${program_id})
  set(TRELK_CATALOGUE_SOUND_LIBRARY ${sound_library})
  configure_file(${_trelk_catalogue_dir}/tables.h.in ${header} @ONLY)

  set(TRELK_WAVE_FILES ${files} PARENT_SCOPE)
  set(TRELK_PEG_COLOURS ${colours} PARENT_SCOPE)
  set(TRELK_PROGRAM_ID ${program_id} PARENT_SCOPE)
  set(TRELK_SOUND_LIBRARY ${sound_library} PARENT_SCOPE)
endfunction()
