# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the site again, as a deploy would, from the same files and from files with one byte
# changed under the same version, and compares the service worker's cache names: the same files
# keep the name (visitors keep their copy), changed ones get a new one (or offline visitors stay
# on the old files until the version number changes).
# Run as a script with ASSEMBLE, PAGE, FONTS, PAGE_LIST, STATIC, MODULE, VERSION, PYTHON, ESBUILD,
# APP, UNSTORED and WORK.
cmake_minimum_required(VERSION 3.25)

# The cache name of the site built from copies of the inputs, with `change` (a file under the
# copied page/ or web/ folder, or nothing) a little longer: a space, or for a script a comment
# that its small form keeps.
function(cache_name change result)
  set(work ${WORK}/build)
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work}/web)
  file(COPY ${PAGE}/ DESTINATION ${work}/page)
  file(COPY ${STATIC}/static ${STATIC}/generator ${STATIC}/copyright DESTINATION ${work}/web)
  if(change MATCHES "\\.js$")
    file(APPEND ${work}/${change} "\n//! changed\n")
  elseif(change)
    file(APPEND ${work}/${change} " ")
  endif()
  # The build's list of the page's files, in the copy.
  file(READ ${PAGE_LIST} files)
  string(REPLACE "${PAGE}/" "${work}/page/" files "${files}")
  file(WRITE ${work}/page_list.txt "${files}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSITE=${work}/site -DPAGE=${work}/page
                          -DFONTS=${FONTS} -DPAGE_LIST=${work}/page_list.txt
                          -DSTATIC=${work}/web -DMODULE=${MODULE} -DVERSION=${VERSION}
                          -DZIP=${work}/site.zip -DPYTHON=${PYTHON} -DESBUILD=${ESBUILD}
                          -DAPP=${APP} "-DUNSTORED=${UNSTORED}"
                          -P ${ASSEMBLE}
                  RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "FAIL: the site could not be built again")
  endif()
  file(STRINGS ${work}/site/sw.js line REGEX "^const CACHE = ")
  if(NOT line MATCHES "^const CACHE = `\\$\\{OWN\\}([^`]+)`")
    message(FATAL_ERROR "FAIL: no cache name in sw.js: ${line}")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

cache_name("" first)
cache_name("" again)
message(STATUS "the same files: ${first}, ${again}")
if(NOT again STREQUAL first)
  message(SEND_ERROR "FAIL: the same files give another cache name")
endif()
# A file of each kind a deploy changes: the page, the script, a picture.
foreach(change page/index.html web/static/app.js page/pictures.png)
  cache_name(${change} changed)
  message(STATUS "${change} changed: ${changed}")
  if(changed STREQUAL first)
    message(SEND_ERROR "FAIL: ${change} changed, and the cache keeps its name")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
