# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one row of catalogue_rows.cmake: writes the catalogue with the row's change into OUT, has a
# `cmake -P` of its own read it (catalogue/catalogue.cmake, which fails the way a configure would)
# and fails unless that read gives what the row says.
#   cmake -DROW=NAME -DSOURCE_DIR=DIR -DOUT=DIR -P catalogue_row.cmake
# Called with -DREAD=JSON instead, it is that read: it prints the lists, one per line.
cmake_minimum_required(VERSION 3.25)

if(DEFINED READ)
  include(${SOURCE_DIR}/catalogue/catalogue.cmake)
  trelk_read_catalogue(${READ} ${OUT}/tables.h)
  foreach(list IN ITEMS TRELK_WAVE_FILES TRELK_PEG_COLOURS TRELK_PROGRAM_ID TRELK_SOUND_LIBRARY)
    message("${list}=${${list}}")
  endforeach()
  return()
endif()

set(found OFF)
function(catalogue_row name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM;TO;READS;REFUSES" "")
  if(name STREQUAL ROW)
    foreach(field IN ITEMS FROM TO READS REFUSES)
      set(${field} "${arg_${field}}" PARENT_SCOPE)
    endforeach()
    set(found ON PARENT_SCOPE)
  endif()
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/catalogue_rows.cmake)
if(NOT found)
  message(FATAL_ERROR "catalogue_rows.cmake has no row ${ROW}")
endif()

file(READ ${SOURCE_DIR}/catalogue/catalogue.json json)
if(NOT "${FROM}" STREQUAL "")
  string(FIND "${json}" "${FROM}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "catalogue.json no longer holds ${FROM}: the row changes nothing")
  endif()
  string(REPLACE "${FROM}" "${TO}" json "${json}")
endif()
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/catalogue.json "${json}")

execute_process(COMMAND ${CMAKE_COMMAND} -DREAD=${OUT}/catalogue.json -DSOURCE_DIR=${SOURCE_DIR} -DOUT=${OUT}
                        -P ${CMAKE_CURRENT_LIST_FILE}
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
# CMake wraps an error's lines: the words are compared, not the spacing.
string(REGEX REPLACE "[ \n]+" " " out "${out}")
if(NOT "${READS}" STREQUAL "")
  string(REGEX REPLACE "[ \n]+" " " want "${READS}")
  string(FIND "${out}" "${want}" at)
  if(failed OR at EQUAL -1)
    message(FATAL_ERROR "the reader should have given\n${READS}")
  endif()
else()
  string(REGEX REPLACE "[ \n]+" " " want "${REFUSES}")
  string(FIND "${out}" "${want}" at)
  if(NOT failed OR at EQUAL -1)
    message(FATAL_ERROR "the reader should have refused the catalogue, saying\n${REFUSES}")
  endif()
endif()
