# Installs the build into a fresh prefix and checks that everything is
# where the desktop and the launcher look for it.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPATHS_TOOL=... -DDESKTOP_ID=...
#         -DPRIVATE_DIR=... -DICON_SIZES=16,24,... -P install_test.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../common/install_build.cmake)

function(expect_file path)
  if(NOT EXISTS "${PREFIX}/${path}" OR IS_DIRECTORY "${PREFIX}/${path}")
    fail("not installed: ${path}")
  endif()
endfunction()

# Every shared library an installed binary needs is found.
function(expect_runnable path)
  execute_process(COMMAND ldd "${path}" OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR libraries MATCHES "not found")
    fail("${path} cannot be run:\n${libraries}")
  endif()
endfunction()

install_build("${BUILD_DIR}" "${PREFIX}")

# The command on the PATH is a link that resolves to the launcher in the
# private folder.
set(launcher "${PREFIX}/${PRIVATE_DIR}/Kalmerostin_Start")
expect_file("${PRIVATE_DIR}/Kalmerostin_Start")
expect_runnable("${launcher}")
if(NOT IS_SYMLINK "${PREFIX}/bin/kalmerostin")
  fail("bin/kalmerostin is not a link to the launcher")
endif()
file(REAL_PATH "${PREFIX}/bin/kalmerostin" resolved)
file(REAL_PATH "${launcher}" launcher_real)
if(NOT resolved STREQUAL launcher_real)
  fail("bin/kalmerostin leads to ${resolved}, not to ${launcher_real}")
endif()

expect_file("bin/kalmerostin-batch")
expect_runnable("${PREFIX}/bin/kalmerostin-batch")

# The launcher's own table, resolved against its installed folder, names
# the installed builds.
get_filename_component(launcher_dir "${launcher_real}" DIRECTORY)
execute_process(COMMAND "${PATHS_TOOL}" "${launcher_dir}" OUTPUT_VARIABLE programs RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("${PATHS_TOOL} failed")
endif()
string(STRIP "${programs}" programs)
string(REPLACE "\n" ";" programs "${programs}")
list(LENGTH programs count)
if(NOT count EQUAL 6)
  fail("expected six programs, got: ${programs}")
endif()
foreach(program IN LISTS programs)
  if(NOT program MATCHES "^${launcher_dir}/ScreenMode/Kalmerostin_[0-9][0-9][sl]f$")
    fail("the launcher would start ${program}, outside its ScreenMode/")
  endif()
  if(NOT EXISTS "${program}")
    fail("the launcher would start ${program}, which is not installed")
  endif()
  expect_runnable("${program}")
endforeach()

# Desktop integration: the entry, the metainfo, the icons in the theme, and
# the names they give one another.
set(desktop_file "share/applications/${DESKTOP_ID}.desktop")
expect_file("${desktop_file}")
expect_file("share/metainfo/${DESKTOP_ID}.metainfo.xml")
expect_file("share/icons/hicolor/scalable/apps/kalmerostin.svg")
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
foreach(size IN LISTS ICON_SIZES)
  expect_file("share/icons/hicolor/${size}x${size}/apps/kalmerostin.png")
endforeach()

file(STRINGS "${PREFIX}/${desktop_file}" exec_line REGEX "^Exec=")
file(STRINGS "${PREFIX}/${desktop_file}" icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
expect_file("bin/${exec}")
expect_file("share/icons/hicolor/scalable/apps/${icon}.svg")

message(STATUS "installed into ${PREFIX}")
