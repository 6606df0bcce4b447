# SPDX-License-Identifier: GPL-3.0-or-later
# catalogue.json's reader (catalogue/catalogue.cmake) on the real catalogue with one piece of its
# text replaced: rows it must read as meant, and rows it must refuse, naming the row at fault.
# FROM is text of catalogue/catalogue.json, TO what takes its place; READS is what the reader must
# then give (its lines TRELK_WAVE_FILES=..., TRELK_PEG_COLOURS=..., TRELK_PROGRAM_ID=...,
# TRELK_SOUND_LIBRARY=...), REFUSES what its error must say. tests/CMakeLists.txt makes a test of
# each row; catalogue_row.cmake runs one.

catalogue_row(as_it_stands
  READS [[
TRELK_WAVE_FILES=sound1.wav;sound2.wav;sound3.wav;sound4.wav
TRELK_PEG_COLOURS=red;orange;purple;blue;green
TRELK_PROGRAM_ID=com.tamblo.Trelk
TRELK_SOUND_LIBRARY=libtrelksound.so
]])
# A comment after a row dropped its wave when CMake read the C++ header's rows.
catalogue_row(comment_after_a_row
  FROM [["sound2.wav"},]] TO [["sound2.wav"}, // the jump]]
  READS [[TRELK_WAVE_FILES=sound1.wav;sound2.wav;sound3.wav;sound4.wav]])
catalogue_row(odd_spacing
  FROM [[{"cue": "Jump", "name": "jump", "file": "sound2.wav"}]]
  TO [[{ "cue":"Jump",
         "name"  :  "jump", "file":"sound2.wav" }]]
  READS [[TRELK_WAVE_FILES=sound1.wav;sound2.wav;sound3.wav;sound4.wav]])
catalogue_row(misspelt_member FROM [["file": "sound2.wav"]] TO [["flie": "sound2.wav"]]
  REFUSES [[cues row 1 has "flie", which is none of cue;name;file]])
catalogue_row(no_file FROM [[, "file": "sound2.wav"]] TO ""
  REFUSES [[cues row 1 has no "file"]])
catalogue_row(file_twice FROM sound2.wav TO sound1.wav
  REFUSES [[cues row 1's file sound1.wav stands in an earlier row too]])
catalogue_row(file_in_another_folder FROM sound2.wav TO ../sound2.wav
  REFUSES [[cues row 1's file is ../sound2.wav, not a text of the form]])
catalogue_row(not_a_wave FROM sound2.wav TO sound2.mp3
  REFUSES [[cues row 1's file is sound2.mp3, not a text of the form]])
catalogue_row(sound_library_in_another_folder FROM libtrelksound.so TO ../libtrelksound.so
  REFUSES [[soundLibrary is ../libtrelksound.so, not a text of the form]])
catalogue_row(cue_no_identifier FROM [["cue": "Jump"]] TO [["cue": "Jump!"]]
  REFUSES [[cues row 1's cue is Jump!, not a text of the form]])
catalogue_row(colours_out_of_order FROM [[{"number": 2,]] TO [[{"number": 7,]]
  REFUSES [[pegColours row 1's number is 7, not a whole number from 2 to 2]])
catalogue_row(paint_past_255 FROM [=[[218, 30, 26]]=] TO [=[[218, 300, 26]]=]
  REFUSES [[pegColours row 0's paint is 300, not a whole number from 0 to 255]])
catalogue_row(paint_of_two FROM [=[[218, 30, 26]]=] TO [=[[218, 30]]=]
  REFUSES [=[pegColours row 0's paint is no [red, green, blue]]=])
catalogue_row(colour_twice FROM [["name": "orange"]] TO [["name": "red"]]
  REFUSES [[pegColours row 1's name red stands in an earlier row too]])
catalogue_row(a_member_the_game_has_not FROM [=["cues": []=] TO [=["cues": [], "was": []=]
  REFUSES [[the file has "was", which is none of]])
catalogue_row(not_json FROM [["programId"]] TO programId
  REFUSES [[catalogue.json: not JSON: ]])
