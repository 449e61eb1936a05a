# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by the `package` target from the install rules
# in dist/CMakeLists.txt: tallomat_<version>-<revision>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallomat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Brenvoort)
set(CPACK_PACKAGE_CONTACT "Brenvoort <tallomat@brenvoort.be>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill for written column subtraction")
set(CPACK_PACKAGE_DESCRIPTION
"Tallomat is a single-window drill, in Dutch, in which a pupil practises
written (column) subtraction. Two numbers stand one under the other; the
pupil types the difference digit by digit, from right to left, and the
check button colours the answer green or red. Limits, decimals, a simple
mode without borrowing, borrow helpers and a timed session with results
are set in the window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# One strip, as Debian's own tools do it (dist/strip.cmake).
set(CPACK_STRIP_PROGRAM ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip.cmake)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.brenvoort.be/)
# Shared libraries as dpkg-shlibdeps finds them in the binary; the fonts are
# built in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
