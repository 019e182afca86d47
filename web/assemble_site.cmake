# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the static site together and zips it. Run as a script with SITE, PAGE (the generated
# files' folder), PAGE_LIST (the generated files the site takes, one a line), STATIC (the web
# folder), MODULE (the built module), VERSION, ZIP and PYTHON.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(STRINGS ${PAGE_LIST} generated_files)
list(FILTER generated_files EXCLUDE REGEX "/style\\.css$|/controls\\.json$")
file(COPY ${generated_files} DESTINATION ${SITE})
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME_WE)
file(COPY ${MODULE} ${module_dir}/${module_name}.wasm ${STATIC}/static/app.js
     ${STATIC}/copyright DESTINATION ${SITE})

# One style, in the page: the hand-written style with the layout written from the control table.
execute_process(COMMAND ${PYTHON} ${STATIC}/generator/inline_style.py ${SITE}/index.html
                        ${PAGE}/style.css RESULT_VARIABLE inlined)
if(NOT inlined EQUAL 0)
  message(FATAL_ERROR "Cannot put the style into the page")
endif()

# The service worker's cache is named after the version and everything it caches, so a deploy
# that changes any file moves every visitor to a fresh cache.
file(GLOB cached RELATIVE ${SITE} ${SITE}/*)
list(SORT cached)
set(hashes "")
set(files "")
foreach(file IN LISTS cached)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND files "  './${file}',\n")
endforeach()
string(SHA256 contents "${hashes}")
string(SUBSTRING ${contents} 0 12 contents)
set(CACHE_NAME "brivolt-${VERSION}-${contents}")
set(CACHED_FILES "  './',\n${files}")
configure_file(${STATIC}/static/sw.js.in ${SITE}/sw.js @ONLY)

file(GLOB site_files RELATIVE ${SITE} ${SITE}/*)
list(SORT site_files)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${site_files}
                WORKING_DIRECTORY ${SITE} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "Cannot write ${ZIP}")
endif()
