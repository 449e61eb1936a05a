# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files before packing: strip the program as
# Debian's own tools do, the compiler's notes included.
file(GLOB_RECURSE programmas "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(programma IN LISTS programmas)
  execute_process(
    COMMAND ${CPACK_STRIP_PROGRAM} --strip-unneeded --remove-section=.comment --remove-section=.note ${programma}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
