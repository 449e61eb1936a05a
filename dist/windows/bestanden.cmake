# SPDX-License-Identifier: GPL-3.0-or-later
# The installer's lists of what it puts down, from the folder it packs: the
# files to install and, for the uninstaller, exactly those files and their
# folders to remove, deepest first, so that it removes nothing it did not
# put there (a folder a user filled stays).
# cmake -DMAP=<folder> -DUIT=<file.nsh> -P bestanden.cmake
file(GLOB_RECURSE bestanden RELATIVE ${MAP} ${MAP}/*)
list(SORT bestanden)
set(mappen)
foreach(b ${bestanden})
  get_filename_component(m ${b} DIRECTORY)
  while(m)
    list(APPEND mappen ${m})
    get_filename_component(m ${m} DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES mappen)
list(SORT mappen ORDER DESCENDING)  # a folder after the ones inside it

set(nsh "!macro Installeer\n")
foreach(m "" ${mappen})
  string(REPLACE "/" "\\" w "${m}")
  if(w)
    set(w "\\${w}")
  endif()
  string(APPEND nsh "  SetOutPath \"$INSTDIR${w}\"\n")
  foreach(b ${bestanden})
    get_filename_component(bm "${b}" DIRECTORY)
    if(bm STREQUAL m)
      string(APPEND nsh "  File \"${MAP}/${b}\"\n")
    endif()
  endforeach()
endforeach()
string(APPEND nsh "  SetOutPath \"$INSTDIR\"\n!macroend\n\n!macro Verwijder\n")
foreach(b ${bestanden})
  string(REPLACE "/" "\\" w "${b}")
  string(APPEND nsh "  Delete \"$INSTDIR\\${w}\"\n")
endforeach()
foreach(m ${mappen})
  string(REPLACE "/" "\\" w "${m}")
  string(APPEND nsh "  RMDir \"$INSTDIR\\${w}\"\n")
endforeach()
string(APPEND nsh "!macroend\n")
file(WRITE ${UIT} "${nsh}")
