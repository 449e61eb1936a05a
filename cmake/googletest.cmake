# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest built from Debian's source of it, with this build's compiler,
# for a build that has no GoogleTest of its target's own (Windows, the web).
# Its targets are GTest::gtest and GTest::gtest_main, as from find_package.
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
set(gtest_force_shared_crt ON)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
