# A Debian package of the install rules, for `make package`, which builds it
# from a Release build configured for /usr (scripts/build-package.sh).
# Whatever the package needs beyond what it installs is said here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${GREEDY_PROGRAM})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Greedy-Algorithmus developers <entwickler@greedyalgorithmus.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for greedy search (hill climbing)")
set(CPACK_PACKAGE_DESCRIPTION [=[
Greedy-Algorithmus shows greedy search, or hill climbing, on a board of
16 x 16 cells with random heights. Starting from the cell in the middle,
students step to one of the eight neighbouring cells at a time and see how
far the height they reached lies below the highest point of the terrain, as
a difference and as a percentage. Every new terrain files the result of the
last one and updates the averages over all terrains so far, which shows
that a greedy walk often stops on a lesser peak.

The program speaks German. With --seed N a whole class gets the same
sequence of terrains on every computer.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# The libraries it links come from dpkg-shlibdeps. What that cannot see: the
# platform plugins that open a window, the SVG icon engine (a plugin in
# libqt6svg6) that draws the window icon and the buttons' glyphs, the fonts
# the window is designed with, and Qt's German texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation, qt6-translations-l10n")

set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
