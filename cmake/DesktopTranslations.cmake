# The texts of the desktop entry and the AppStream metadata, in and out of
# the catalogues. Their name, comment, generic name, summary and description
# are translated; Exec, Icon, keywords and the developer's name are not.
# Usage:
#   cmake -DMODE=extract -DOUTPUT=FILE.pot [-DJOIN=ON] -P DesktopTranslations.cmake
#     writes the texts of both templates to a template of messages; with
#     JOIN, adds them to the messages OUTPUT holds already.
#   cmake -DMODE=desktop|xml -DTEMPLATE=FILE.in -DPO_DIR=DIR "-DLANGUAGES=de ru ..."
#         -DWORK=DIR -DOUTPUT=FILE -P DesktopTranslations.cmake
#     writes OUTPUT from TEMPLATE with the translations of each catalogue
#     DIR/LANG.po of LANGUAGES that exists; none is fine.
# The AppStream file is read with the ITS rules the appstream package
# installs (/usr/share/gettext/its/metainfo.its).
cmake_policy(SET CMP0007 NEW)
set(desktop_template ${CMAKE_CURRENT_LIST_DIR}/../resources/desktop/bunkwick.desktop.in)
set(metainfo_template ${CMAKE_CURRENT_LIST_DIR}/../resources/metainfo/org.example.bunkwick.metainfo.xml.in)
set(desktop_fields --keyword=Name --keyword=GenericName --keyword=Comment)

find_program(XGETTEXT xgettext)
find_program(MSGFMT msgfmt)
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    list(GET ARGN 0 tool)
    message(FATAL_ERROR "${tool} failed (${failed}): ${errors}")
  endif()
endfunction()

if(MODE STREQUAL "extract")
  if(NOT XGETTEXT)
    message(FATAL_ERROR "xgettext is missing: install the gettext package (scripts/install-deps.sh)")
  endif()
  set(join "")
  if(JOIN)
    set(join --join-existing)
  endif()
  # Paths relative to the source tree, so that the comments that say where a
  # text comes from read the same in every clone.
  get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
  file(RELATIVE_PATH desktop ${source_dir} ${desktop_template})
  file(RELATIVE_PATH metainfo ${source_dir} ${metainfo_template})
  get_filename_component(output ${OUTPUT} ABSOLUTE)
  # Without the default fields, Icon and Keywords among them. (msgfmt 0.21
  # drops the field that follows a bare --keyword, so it is given these
  # fields on top of its defaults: the others find no message to take.)
  run(${XGETTEXT} --from-code=UTF-8 --language=Desktop --keyword ${desktop_fields} ${join} -D ${source_dir}
      -o ${output} ${desktop})
  run(${XGETTEXT} --from-code=UTF-8 --join-existing -D ${source_dir} -o ${output} ${metainfo})
elseif(MODE STREQUAL "desktop" OR MODE STREQUAL "xml")
  if(NOT MSGFMT)
    message(FATAL_ERROR "msgfmt is missing: install the gettext package (scripts/install-deps.sh)")
  endif()
  # msgfmt reads every language its folder's LINGUAS lists, so the catalogues
  # that exist are gathered in a folder of their own.
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  separate_arguments(languages UNIX_COMMAND "${LANGUAGES}")
  set(present "")
  foreach(language IN LISTS languages)
    if(EXISTS ${PO_DIR}/${language}.po)
      file(COPY ${PO_DIR}/${language}.po DESTINATION ${WORK})
      list(APPEND present ${language})
    endif()
  endforeach()
  list(JOIN present "\n" linguas)
  file(WRITE ${WORK}/LINGUAS "${linguas}\n")
  set(keywords "")
  if(MODE STREQUAL "desktop")
    set(keywords ${desktop_fields})
  endif()
  run(${MSGFMT} --${MODE} ${keywords} --template=${TEMPLATE} -d ${WORK} -o ${OUTPUT})
else()
  message(FATAL_ERROR "MODE must be extract, desktop or xml, not \"${MODE}\"")
endif()
