# Installs the program with its manual page, documents, desktop files and
# AppStream metadata in the places Debian's policy gives them, and describes
# the Debian package; its dependencies come from the libraries the executable
# links, as dpkg-shlibdeps finds them.
set(CPACK_PACKAGE_NAME bunkwick)
set(CPACK_PACKAGE_CONTACT "the Bunkwick project <bunkwick@users.noreply.example.org>")
set(package_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
find_program(BUNKWICK_GZIP gzip REQUIRED)
mark_as_advanced(BUNKWICK_GZIP)

# The changelog is the one place that dates a version: its latest entry must
# be this version's, and its date goes into the manual page and the AppStream
# release.
set(changelog ${PROJECT_SOURCE_DIR}/resources/debian/changelog)
file(STRINGS ${changelog} changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^${CPACK_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "${changelog} begins with \"${changelog_head}\": add an entry for ${PROJECT_VERSION} on top")
endif()
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 changelog_trailer)
if(NOT changelog_trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${changelog}: no date in \"${changelog_trailer}\"")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_month_name ${CMAKE_MATCH_2})
set(release_year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${release_month_name} month_index)
math(EXPR release_month "${month_index} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${release_month}" digits)
if(digits EQUAL 1)
  set(release_month 0${release_month})
endif()
string(LENGTH "${release_day}" digits)
if(digits EQUAL 1)
  set(release_day 0${release_day})
endif()
set(RELEASE_DATE ${release_year}-${release_month}-${release_day})

# Documents: the README, the changelog compressed as policy asks (gzip -9n, no
# name or time stamp inside), and the license as a machine-readable copyright
# file made from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n")
  message(FATAL_ERROR "LICENSE names no copyright holder")
endif()
set(COPYRIGHT_HOLDER ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*\nPermission" "Permission" license "${license}")
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " LICENSE_TEXT " ${license}")
include(${CMAKE_CURRENT_LIST_DIR}/JsonHolders.cmake)
list(JOIN JSON_HOLDERS "\n " JSON_COPYRIGHT)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in ${packaging_out}/copyright @ONLY)

add_custom_command(
  OUTPUT ${packaging_out}/changelog.gz
  COMMAND ${BUNKWICK_GZIP} -9n -c ${changelog} > ${packaging_out}/changelog.gz
  DEPENDS ${changelog}
  VERBATIM)

# The manual page, made from the program's own --help and the page's other
# sections, so that the two cannot tell different stories.
set(manual_template ${PROJECT_SOURCE_DIR}/resources/man/bunkwick.1.in)
set(manual_script ${PROJECT_SOURCE_DIR}/cmake/ManualPage.cmake)
add_custom_command(
  OUTPUT ${packaging_out}/bunkwick.1 ${packaging_out}/bunkwick.1.gz
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:bunkwick> -DTEMPLATE=${manual_template}
          -DOUTPUT=${packaging_out}/bunkwick.1 "-DDATE=${release_day} ${release_month_name} ${release_year}"
          -DVERSION=${PROJECT_VERSION} -P ${manual_script}
  COMMAND ${BUNKWICK_GZIP} -9n -c ${packaging_out}/bunkwick.1 > ${packaging_out}/bunkwick.1.gz
  DEPENDS bunkwick ${manual_template} ${manual_script}
  COMMENT "Writing the manual page from bunkwick --help"
  VERBATIM)
add_custom_target(package_documents ALL DEPENDS ${packaging_out}/changelog.gz ${packaging_out}/bunkwick.1.gz)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${packaging_out}/copyright ${packaging_out}/changelog.gz
        DESTINATION ${package_docdir})
install(FILES ${packaging_out}/bunkwick.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icon in the desktop's icon theme, at each size the theme has; a file
# type of its own for the game's FileManager.dll, by its exact name; and a
# desktop entry that opens that type, and nothing else, so that a file
# manager opens the game's library with the program and every other file and
# folder as before. Debian's shared-mime-info and desktop-file-utils bring
# their databases up to date through their own triggers when the package
# puts files in their folders. Software centres read what the AppStream
# metadata says of the program.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icon/bunkwick-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME bunkwick.png)
endforeach()
# The desktop entry and the AppStream metadata carry the name, comment,
# summary and description in each language a catalogue holds them in.
set(desktop_script ${PROJECT_SOURCE_DIR}/cmake/DesktopTranslations.cmake)
file(GLOB catalogue_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
list(JOIN BUNKWICK_LANGUAGES " " languages)
configure_file(${PROJECT_SOURCE_DIR}/resources/metainfo/org.example.bunkwick.metainfo.xml.in
               ${packaging_out}/org.example.bunkwick.metainfo.xml.in @ONLY)
foreach(translated IN ITEMS "desktop|${PROJECT_SOURCE_DIR}/resources/desktop/bunkwick.desktop.in|bunkwick.desktop"
                            "xml|${packaging_out}/org.example.bunkwick.metainfo.xml.in|org.example.bunkwick.metainfo.xml")
  string(REPLACE "|" ";" translated "${translated}")
  list(GET translated 0 mode)
  list(GET translated 1 template)
  list(GET translated 2 name)
  add_custom_command(
    OUTPUT ${packaging_out}/${name}
    COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DTEMPLATE=${template} -DPO_DIR=${PROJECT_SOURCE_DIR}/po
            -DLANGUAGES=${languages} -DWORK=${packaging_out}/${name}.po -DOUTPUT=${packaging_out}/${name}
            -P ${desktop_script}
    DEPENDS ${template} ${desktop_script} ${catalogue_sources} ${BUNKWICK_LINGUAS}
    COMMENT "Translating ${name}"
    VERBATIM)
endforeach()
add_custom_target(package_desktop_files ALL
  DEPENDS ${packaging_out}/bunkwick.desktop ${packaging_out}/org.example.bunkwick.metainfo.xml)
install(FILES ${packaging_out}/bunkwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/mime/bunkwick.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${packaging_out}/org.example.bunkwick.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_VENDOR "the Bunkwick project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "change the folder in which SH3 keeps its saved games")
# Lines of the extended description fit in 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Bunkwick reads the save-folder name stored in FileManager.dll, the library
of the game SH3, as installed under Wine or Proton, lets the user type a new
one of one to three characters, checks it and writes the library back with
it.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A utility for a game's files, no game itself: its program goes in /usr/bin.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
set(CPACK_BUNKWICK_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageProgramNotes.cmake)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without dpkg-shlibdeps CPack would make a package that depends on nothing;
# cpack looks for it first.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageNeedsShlibdeps.cmake)
# Wine's Tahoma gives the windows the look they were laid out for; Qt's
# Wayland plugin a native window on a Wayland desktop, where Qt would
# otherwise fall back to Xwayland; Qt's translations its own words (the
# standard buttons, the folder dialog) in the language of the program's texts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils, qt6-wayland, qt6-translations-l10n")
include(CPack)
