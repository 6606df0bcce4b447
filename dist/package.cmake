# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack` in a build tree makes trelk_<version>_<arch>.deb from the install
# rules, under /usr. debian.cmake then adds what only the package has.

set(CPACK_GENERATOR DEB)
set(CPACK_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackConfig.cmake)
set(CPACK_SOURCE_OUTPUT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
set(CPACK_PACKAGE_NAME trelk)
set(CPACK_PACKAGE_VENDOR "TAMBLO!")
set(CPACK_PACKAGE_CONTACT "TAMBLO! <trelk@tamblo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "peg solitaire on a triangle of fifteen holes, against the clock")
set(CPACK_PACKAGE_DESCRIPTION [[
TAMBLO!'s Trelk is a peg-solitaire game for the desktop. Every hole of a
wooden triangle but one holds a peg; a peg jumps over its neighbour into the
empty hole beyond, and the peg jumped over leaves the board. The aim is to end
with a single peg, as fast as you can.

Pick the empty start hole, beat the Ready, Set, GO countdown, take back the
last jump or restart at any time, and get your name onto the board of the five
best times.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# debian.cmake runs dpkg-shlibdeps and adds what it finds. CPack's own run would also add scripts
# that call ldconfig for the sound library, which is not in the linker's path anyway, and a
# postrm keeps a removed package in dpkg's records until it is purged.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# Qt finds no Arial without the fonts that stand in for it. libcanberra, which the sound library
# links, loads its PulseAudio backend only at run time, where dpkg-shlibdeps cannot see it:
# without it an installed game is silent. Qt's own words (a box's Yes and No) come in the
# player's language from Qt's catalogues, which the game loads by name at run time too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libcanberra-pulse, qt6-translations-l10n")
# The game prefers XWayland where there is one; a Wayland-only session needs Qt's Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian.cmake)
set(CPACK_TRELK_DIST_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_TRELK_STRIP ${CMAKE_STRIP})

include(CPack)
