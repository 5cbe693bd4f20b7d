# Builds the Debian package into a scratch folder, checks its control
# fields and that it carries the launcher beside its builds, and has
# lintian check it to Debian's standard.
#
#   cmake -DCPACK=... -DCPACK_CONFIG=... -DWORK_DIR=... -DVERSION=... -DLINTIAN=...
#         -P package_test.cmake

function(fail)
  string(JOIN "" message ${ARGN})
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${CPACK_CONFIG}" -B "${WORK_DIR}"
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("cpack failed:\n${log}")
endif()
file(GLOB packages "${WORK_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  fail("expected one package in ${WORK_DIR}, found: ${packages}")
endif()

function(field name out)
  execute_process(COMMAND dpkg-deb --field "${packages}" ${name} OUTPUT_VARIABLE value RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("cannot read ${name} of ${packages}")
  endif()
  string(STRIP "${value}" value)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

field(Version version)
if(NOT version STREQUAL VERSION)
  fail("package version ${version}, expected ${VERSION}")
endif()
# Found by dpkg-shlibdeps (the expression parser of own functions among
# them, and Qt Print Support with its printer plugin for "Drukuj..."), and
# what it cannot see: the platform plugins Qt loads and the list's
# condensed font, which brings the report's DejaVu Sans with it.
field(Depends depends)
foreach(dependency qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra libqt6charts6 libqt6printsupport6 libqt6widgets6 libqt6gui6
    libqt6core6
    libmuparser2v5 libstdc\+\+6 libc6)
  if(NOT depends MATCHES "(^|, )${dependency}( |,|$)")
    fail("Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${packages}" OUTPUT_VARIABLE contents RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("cannot list ${packages}")
endif()
foreach(path
    "./usr/bin/kalmerostin -> ../lib/kalmerostin/Kalmerostin_Start"
    "./usr/lib/kalmerostin/ScreenMode/Kalmerostin_86lf"
    "./usr/share/applications/"
    "./usr/share/icons/hicolor/scalable/apps/kalmerostin.svg")
  string(FIND "${contents}" "${path}" at)
  if(at EQUAL -1)
    fail("the package lacks ${path}:\n${contents}")
  endif()
endforeach()

# Any error or warning fails, and so do binaries that are not PIE or lack
# full RELRO, or that keep a section stripping should remove, which lintian
# only reports as information. (Its hardening-no-fortify-functions cannot
# tell a build without _FORTIFY_SOURCE from one whose every checkable call
# was proven safe when compiled, as the batch tool's one fread into a fixed
# buffer is.) The information that remains is printed for the record.
execute_process(COMMAND "${LINTIAN}" --pedantic --display-info --display-experimental
    --tag-display-limit 0 "${packages}"
  OUTPUT_VARIABLE findings ERROR_VARIABLE errors RESULT_VARIABLE status)
# 0: no error, 1: errors found, more: lintian itself failed.
if(NOT status MATCHES "^[01]$")
  fail("lintian could not check ${packages} (${status}):\n${errors}${findings}")
endif()
if(findings MATCHES "(^|\n)(E|W): |(^|\n)I: [^ ]+ (hardening-no-(pie|relro|bindnow)|binary-has-unneeded-section)")
  fail("lintian objects to ${packages}:\n${findings}")
endif()
message(STATUS "lintian:\n${findings}")
