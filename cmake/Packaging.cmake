# Installs the program with its README and license in the usual places, and
# describes the Debian package; its dependencies come from the libraries the
# executable links, as dpkg-shlibdeps finds them.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon in the desktop's icon theme, at each size the theme has, and a
# desktop entry that offers the program in a file manager's Open With for
# the game's folder and its FileManager.dll. The entry stays out of the menu:
# started from there, the program would have no game folder.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/bunkwick-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bunkwick.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/bunkwick.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_PACKAGE_NAME bunkwick)
set(CPACK_PACKAGE_VENDOR "the Bunkwick project")
set(CPACK_PACKAGE_CONTACT "the Bunkwick project <bunkwick@users.noreply.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Changes the folder in which SH3 keeps its saved games")
set(CPACK_PACKAGE_DESCRIPTION
  "Bunkwick reads the save-folder name stored in the game library FileManager.dll of SH3,\nlets the user type a new one and writes the library back with it.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Wine's Tahoma gives the windows the look they were laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils")
include(CPack)
