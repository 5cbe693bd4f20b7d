# No binary of the build, nor any it installs, looks for its libraries in
# the current folder or relative to anything: every RPATH and RUNPATH
# entry is an absolute folder. An empty entry or "." is the current folder;
# a relative one is relative to it; $ORIGIN, the binary's own folder, none
# of our binaries needs, as we install no library of our own.
#
#   cmake -DBINARIES=FILE -DBUILD_DIR=... -DPREFIX=... -DREADELF=... -P search_path_test.cmake
# FILE lists the built binaries one a line; the build is installed into
# PREFIX and every ELF file there is read too.

include(${CMAKE_CURRENT_LIST_DIR}/../common/install_build.cmake)

# UTF-8, or file(STRINGS) ends a path at its first letter beyond ASCII.
file(STRINGS "${BINARIES}" built ENCODING UTF-8)
list(LENGTH built count)
if(count EQUAL 0)
  fail("${BINARIES} lists no binary")
endif()

install_build("${BUILD_DIR}" "${PREFIX}")
file(GLOB_RECURSE installed LIST_DIRECTORIES false "${PREFIX}/*")
set(installed_binaries)
foreach(path IN LISTS installed)
  if(NOT IS_SYMLINK "${path}")
    file(READ "${path}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      list(APPEND installed_binaries "${path}")
    endif()
  endif()
endforeach()
if(NOT installed_binaries)
  fail("no binary installed into ${PREFIX}")
endif()

set(faults)
foreach(path IN LISTS built installed_binaries)
  if(NOT EXISTS "${path}")
    fail("${path} is not built")
  endif()
  execute_process(COMMAND "${READELF}" --dynamic "${path}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("${READELF} cannot read ${path}")
  endif()
  string(REGEX MATCHALL "Library (rpath|runpath): \\[[^]\n]*\\]" entries "${dynamic}")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^Library (rpath|runpath): \\[(.*)\\]$" "\\2" search_path "${entry}")
    # Split on ':' keeping empty entries: each becomes "<...>" first.
    string(REPLACE ":" ">;<" folders "<${search_path}>")
    foreach(folder IN LISTS folders)
      if(NOT folder MATCHES "^</")
        list(APPEND faults "${path}: ${entry}")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " faults)
  fail("search paths that are not absolute folders:\n  ${faults}")
endif()
list(LENGTH installed_binaries installed_count)
message(STATUS "${count} built and ${installed_count} installed binaries look for libraries in absolute folders only")
