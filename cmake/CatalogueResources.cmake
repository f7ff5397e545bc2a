# The Windows build carries its catalogues inside the program, so that it
# stays one file: each PO file is compiled by msgfmt and becomes an RCDATA
# resource named CATALOGUE_ and its language in capitals (CATALOGUE_ZH_CN
# from zh_CN.po), where src/platform/win/PlayerWords.cpp looks for it.
find_program(BUNKWICK_MSGFMT msgfmt REQUIRED)

# Writes RC_FILE, a resource script of the catalogues compiled from the PO
# files that follow, and makes TARGET, which compiles them; TARGET_catalogues
# names the compiled files, on which the object of the script that includes
# RC_FILE depends. No PO file gives a script of no resources.
function(bunkwick_catalogue_resources rc_file target)
  set(script "// The player's words, one catalogue for each language.\n")
  set(compiled "")
  foreach(po IN LISTS ARGN)
    get_filename_component(language ${po} NAME_WE)
    string(TOUPPER ${language} name)
    set(mo ${CMAKE_CURRENT_BINARY_DIR}/catalogues/${language}.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/catalogues
      COMMAND ${BUNKWICK_MSGFMT} --check -o ${mo} ${po}
      DEPENDS ${po} VERBATIM)
    string(APPEND script "CATALOGUE_${name} RCDATA \"${mo}\"\n")
    list(APPEND compiled ${mo})
  endforeach()
  file(CONFIGURE OUTPUT ${rc_file} CONTENT "${script}")
  add_custom_target(${target} DEPENDS ${compiled})
  set(${target}_catalogues ${compiled} PARENT_SCOPE)
endfunction()
