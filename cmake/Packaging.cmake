# Installs the program with its README and license in the usual places, and
# describes the Debian package; its dependencies come from the libraries the
# executable links, as dpkg-shlibdeps finds them.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon in the desktop's icon theme, at each size the theme has; a file
# type of its own for the game's FileManager.dll, by its exact name; and a
# desktop entry that opens that type, and nothing else, so that a file
# manager opens the game's library with the program and every other file and
# folder as before. The entry stays out of the menu: started from there, the
# program would have no game folder. Debian's shared-mime-info and
# desktop-file-utils bring their databases up to date through their own
# triggers when the package puts files in their folders.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/bunkwick-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bunkwick.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/bunkwick.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/mime/bunkwick.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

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
# Wine's Tahoma gives the windows the look they were laid out for; Qt's
# Wayland plugin a native window on a Wayland desktop, where Qt would
# otherwise fall back to Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils, qt6-wayland")
include(CPack)
