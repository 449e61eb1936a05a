# SPDX-License-Identifier: GPL-3.0-or-later
# A GoogleTest program as tests. Natively each case is its own test, found by
# running the program after the build; a cross-built program cannot run at
# build time, so there it is one test that runs every case.
include(GoogleTest)
function(tallomat_gtest doel)
  if(CMAKE_CROSSCOMPILING)
    cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
    add_test(NAME ${doel} COMMAND ${doel})
    if(ARG_PROPERTIES)
      set_tests_properties(${doel} PROPERTIES ${ARG_PROPERTIES})
    endif()
  else()
    gtest_discover_tests(${doel} ${ARGN})
  endif()
endfunction()
