# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the static site together and zips it. Run as a script with SITE, PAGE (the generated
# files' folder), FONTS (the fonts' rules), PAGE_LIST (the generated files the site takes, one a
# line), STATIC (the web folder), MODULE (the built module), VERSION, ZIP, PYTHON, ESBUILD, APP
# (the program's name, which names its caches) and UNSTORED (files the service worker does not
# store).
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(STRINGS ${PAGE_LIST} generated_files)
list(FILTER generated_files EXCLUDE REGEX "/style\\.css$|/controls\\.json$")
file(COPY ${generated_files} DESTINATION ${SITE})
get_filename_component(module_dir ${MODULE} DIRECTORY)
get_filename_component(module_name ${MODULE} NAME_WE)
file(COPY ${module_dir}/${module_name}.wasm ${STATIC}/copyright DESTINATION ${SITE})
# The script, in the page: the page's own with the module's, as small as they get (the same code,
# without comments and with short names), in one piece. The module stays a dynamic import, so
# that its code runs only once the page is drawn, and a failing one still leaves the page's
# script to say so.
set(script_parts ${SITE}-script)
set(script ${SITE}-script.js)
file(REMOVE_RECURSE ${script_parts})
file(COPY ${STATIC}/static/app.js ${MODULE} DESTINATION ${script_parts})
execute_process(COMMAND ${ESBUILD} ${script_parts}/app.js --bundle --minify --charset=utf8
                        --format=esm --log-level=warning --outfile=${script}
                RESULT_VARIABLE bundled)
file(REMOVE_RECURSE ${script_parts})
if(NOT bundled EQUAL 0)
  message(FATAL_ERROR "Cannot make the page's script")
endif()

# The style and the script, in the page: the style the generator wrote from the hand-written one
# and the control table, the fonts' rules and the script, whose URLs are versioned like every
# other file's.
set(style ${SITE}-style.css)
set(font_style ${SITE}-fonts.css)
file(COPY_FILE ${PAGE}/style.css ${style})
file(COPY_FILE ${FONTS} ${font_style})
execute_process(COMMAND ${PYTHON} ${STATIC}/generator/version_urls.py ${SITE} ${PAGE}/site_urls.txt
                        ${style} ${font_style} ${script} RESULT_VARIABLE versioned)
if(NOT versioned EQUAL 0)
  message(FATAL_ERROR "Cannot give the site's files their versioned URLs")
endif()
execute_process(COMMAND ${PYTHON} ${STATIC}/generator/inline_parts.py ${SITE}/index.html
                        ${style} ${font_style} ${script} RESULT_VARIABLE inlined)
file(REMOVE ${style} ${font_style} ${script})
if(NOT inlined EQUAL 0)
  message(FATAL_ERROR "Cannot put the style and the script into the page")
endif()

# The service worker's cache is named after the version and everything it caches, so a deploy
# that changes any file moves every visitor to a fresh cache; the worker adds its scope.
file(GLOB cached RELATIVE ${SITE} ${SITE}/*)
list(SORT cached)
set(hashes "")
foreach(file IN LISTS cached)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
endforeach()
string(SHA256 contents "${hashes}")
string(SUBSTRING ${contents} 0 12 contents)
set(CACHE_APP ${APP})
set(CACHE_VERSION "${VERSION}-${contents}")
file(STRINGS ${PAGE}/site_urls.txt urls)
set(CACHED_FILES "  './',\n")
foreach(url IN LISTS urls)
  string(REGEX REPLACE "^\\./|\\?.*$" "" name "${url}")
  if(NOT name IN_LIST UNSTORED)
    string(APPEND CACHED_FILES "  '${url}',\n")
  endif()
endforeach()
configure_file(${STATIC}/static/sw.js.in ${SITE}/sw.js @ONLY)

file(GLOB site_files RELATIVE ${SITE} ${SITE}/*)
list(SORT site_files)
file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip -- ${site_files}
                WORKING_DIRECTORY ${SITE} RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "Cannot write ${ZIP}")
endif()
