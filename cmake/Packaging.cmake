# `make deb`: a Debian package of what `cmake --install` puts in place,
# installed under /usr, with library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fin-friends)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fin Friends")
set(CPACK_PACKAGE_CONTACT "Fin Friends <hello@fin-friends.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch game for young children about looking after an aquarium")
set(CPACK_PACKAGE_DESCRIPTION
    "Clean the tank, decorate it with fish and ornaments, and treat sick fish as\ntheir doctor. Big pictures instead of words, soft sounds and music. The game\nworks offline, shows no advertising from third parties and collects no data.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://fin-friends.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are read at run time, both of them: Comfortaa draws the Cyrillic
# that Quicksand lacks. xdg-utils opens the game's pages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, fonts-comfortaa")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")

# What a package of a distribution carries beside the program: the copyright
# and the changelog (compressed, without a time stamp, so builds agree).
set(ff_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ff_changelog}
                   COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/debian/changelog > ${ff_changelog}
                   DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
add_custom_target(fin-friends-changelog ALL DEPENDS ${ff_changelog})
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${ff_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fin-friends)
include(CPack)
