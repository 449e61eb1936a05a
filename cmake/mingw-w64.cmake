# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix
# threads flavour, which std::thread and Qt need). Used for the Windows Qt
# (scripts/qt-windows.sh) and for the program (the `windows` preset).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TALLOMAT_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALLOMAT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALLOMAT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TALLOMAT_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${TALLOMAT_MINGW})
# Programs from the build machine; headers, libraries and packages only from
# the Windows side and the prefixes given (the Windows Qt).
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
