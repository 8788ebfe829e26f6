# A Debian package of the installed tree: `cmake --build build --target package`.
# Its dependencies are found from the shared libraries the program links,
# plus the Qt catalogue that translates Qt's own dialogs into Russian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numerilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Numerilo")
set(CPACK_PACKAGE_CONTACT "Numerilo <author@numerilo.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calculator for school mathematics")
# Each line here becomes one line of the Description field, which Debian wants
# within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Solves quadratic equations, raises numbers to powers, gives the trigonometric
values of whole degrees, converts Arabic numbers to Roman numerals and computes
areas, lengths and volumes of triangles, trapezoids, circles, rings and cones.
Results show up to 15 significant digits. The interface is in Russian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.numerilo.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The formulas are set in Liberation Serif, on screen and in a PDF.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2")
include(CPack)
