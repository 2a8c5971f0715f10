# The Debian package: `cpack -G DEB` in the build folder packs what `cmake --install` puts
# under /usr. dpkg-shlibdeps reads the binary for its libraries (SDL2, Box2D, the C++
# runtime; spdlog and fmt are compiled in); the fonts it opens by path are named here, since
# no linker sees them.
set(CPACK_PACKAGE_NAME "outwit")
set(CPACK_PACKAGE_VENDOR "The Outwit team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trick-puzzle game of one-screen levels")
# Debian wants the long description in lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
  "About seventy one-screen levels, each solved by dragging, tapping, typing,\nholding or sorting, and by reading the question twice. Solved levels earn\ncoins; coins buy hints.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${OUTWIT_WEBSITE}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "DEB")
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_ttf, SDL_mixer and SDL_image are loaded at run time (src/player/TtfLibrary.h,
# MixerLibrary.h, ImageLibrary.h), so the library scan cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-noto-color-emoji, libsdl2-ttf-2.0-0 (>= 2.20), libsdl2-mixer-2.0-0 (>= 2.6), libsdl2-image-2.0-0 (>= 2.6)")
# The privacy policy opens in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
