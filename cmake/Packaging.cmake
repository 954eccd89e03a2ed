# `make deb`: Debian packages of what `cmake --install` puts in place,
# installed under /usr: fin-friends (the program, its desktop entry and
# metadata, COMPONENT game), with library dependencies found by
# dpkg-shlibdeps, and fin-friends-data (all that is the same on every
# architecture) at exactly its version.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_PACKAGE_NAME fin-friends)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fin Friends")
set(CPACK_PACKAGE_CONTACT "Fin Friends <hello@fin-friends.org>")
set(CPACK_PACKAGE_DESCRIPTION
    "Clean the tank, decorate it with fish and ornaments, and treat sick fish as\ntheir doctor. Big pictures instead of words, soft sounds and music. The game\nworks offline, shows no advertising from third parties and collects no data.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://fin-friends.org/")
set(CPACK_DEBIAN_GAME_PACKAGE_NAME fin-friends)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
# The fonts are read at run time, both of them: Comfortaa draws the Cyrillic
# that Quicksand lacks. SDL_mixer, SDL_image and SDL_ttf are loaded at run
# time too (src/platform/sdl/libraries.h), so dpkg-shlibdeps cannot see them.
# xdg-utils opens the game's pages.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "fin-friends-data (= ${PROJECT_VERSION}), fonts-quicksand, fonts-comfortaa, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
# Each package's first line is its own summary (CPack would put one summary
# before both, were CPACK_PACKAGE_DESCRIPTION_SUMMARY set).
set(CPACK_DEBIAN_GAME_DESCRIPTION
    "Touch game for young children about looking after an aquarium\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME fin-friends-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION
    "Data for the children's aquarium game Fin Friends\nThe pictures, scenes, sounds, music and translations of Fin Friends, a touch\ngame for young children about looking after an aquarium, and the\nscreenshots of its metadata. They are the same on every architecture.")

# What a package of a distribution carries beside the program: the copyright
# and the changelog (compressed, without a time stamp, so builds agree).
set(ff_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ff_changelog}
                   COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/debian/changelog > ${ff_changelog}
                   DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
add_custom_target(fin-friends-changelog ALL DEPENDS ${ff_changelog})
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${ff_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fin-friends COMPONENT game)
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${ff_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fin-friends-data COMPONENT data)
include(CPack)
