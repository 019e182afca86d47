# SPDX-License-Identifier: GPL-3.0-or-later
# Every test ends within a time limit, so a test that hangs fails instead of stalling the run.
set(BRIVOLT_TEST_TIMEOUT 300 CACHE STRING "Seconds after which a test counts as hung")

# Gives every test of the calling directory a TIMEOUT, unless it has its own; called at the end
# of each directory that adds tests. Tests that GoogleTest discovers at build time take theirs
# from gtest_discover_tests.
function(brivolt_set_test_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${BRIVOLT_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
