# Installing and packaging addon-app.
#
#   cmake --install build/release --prefix /opt/addon-app   # PREFIX/bin/addon-app, PREFIX/share/addon-app/demo
#   (cd build/release && cpack -G DEB)                     # addon-app_VERSION_ARCH.deb
#
# The program finds the demo (its default scene assets) at ../share/addon-app/demo from its own
# folder, so an installed addon-app runs from any working directory. The build tree has the same
# layout: share/addon-app/demo there is a link to examples/demo.

include(GNUInstallDirs)

set(ADDON_DATA_DIR ${CMAKE_INSTALL_DATADIR}/addon-app)

install(TARGETS addon-app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/demo/ DESTINATION ${ADDON_DATA_DIR}/demo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/addon-app)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/addon-app)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/examples/demo ${CMAKE_BINARY_DIR}/share/addon-app/demo SYMBOLIC)

# Installing (and so packaging) builds addon-app only, not the tests and benches.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME addon-app)
set(CPACK_PACKAGE_VENDOR "The addon-app authors")
set(CPACK_PACKAGE_CONTACT "The addon-app authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Presents one add-on for the game and installs it, on the desktop")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries it links (SDL2, cairo, pango, curl, SQLite) come from dpkg-shlibdeps; Pango
# needs a font to draw text with, and the default opener is xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
