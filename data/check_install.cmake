# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a scratch prefix, checks that every file is where the desktop looks for it, and
# validates the menu entry and the AppStream metadata.
# cmake -DBUILD_DIR=… -DPREFIX=… -DAPP_ID=… -DNAME=… -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
  bin/${NAME}
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/16x16/apps/${APP_ID}.png
  share/icons/hicolor/32x32/apps/${APP_ID}.png
  share/icons/hicolor/48x48/apps/${APP_ID}.png
  share/icons/hicolor/128x128/apps/${APP_ID}.png
  share/man/man1/${NAME}.1.gz
  share/doc/${NAME}/copyright
  share/doc/${NAME}/changelog.gz)
foreach(path ${expected})
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
execute_process(COMMAND test -x "${PREFIX}/bin/${NAME}" RESULT_VARIABLE notExecutable)
if(notExecutable)
  message(FATAL_ERROR "bin/${NAME} is not executable")
endif()

# Only the program, its desktop files and its documents are installed: no libraries, headers or
# tests.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "unexpected installed files: ${installed}")
endif()

function(validate)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message(STATUS "${ARGN}:\n${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "validation failed: ${ARGN}")
  endif()
endfunction()
validate(desktop-file-validate "${PREFIX}/share/applications/${APP_ID}.desktop")
validate(appstreamcli validate --no-net --explain "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
# man prints groff's warnings on standard error, and still succeeds.
execute_process(COMMAND man --warnings -l "${PREFIX}/share/man/man1/${NAME}.1.gz"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "the manual page does not render cleanly:\n${warnings}")
endif()
message(STATUS "installed files: all in place and valid")
