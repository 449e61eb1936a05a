# SPDX-License-Identifier: GPL-3.0-or-later
# The cross build for Windows (the `windows` preset): Qt from the cache that
# scripts/qt-windows.sh fills, GoogleTest built from Debian's source of it,
# the build machine's Qt for moc, uic and rcc.
enable_language(RC)
if(TALLOMAT_WINDOW)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/qt-windows.sh --where
    OUTPUT_VARIABLE TALLOMAT_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_VARIABLE fout RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${fout}")
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${TALLOMAT_QT_WINDOWS})
  set(Qt6_DIR ${TALLOMAT_QT_WINDOWS}/lib/cmake/Qt6)
  set(QT_HOST_PATH /usr)
  execute_process(COMMAND dpkg-architecture -qDEB_HOST_MULTIARCH
    OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${multiarch}/cmake)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/googletest.cmake)
