# Builds the Debian package into a scratch folder, checks its control
# fields and that it carries the launcher beside its builds, and has
# lintian check it to Debian's standard.
#
#   cmake -DCPACK=... -DCPACK_CONFIG=... -DBUILD_DIR=... -DWORK_DIR=... -DVERSION=... -DLINTIAN=...
#         -P package_test.cmake
#
# A package that passed is not built and checked again while nothing it
# holds has changed: the build is installed as cpack installs it (stripped,
# under /usr), and what lands there, the install rules, the package's
# settings, this check, lintian and the system's packages (which
# dpkg-shlibdeps reads) make a fingerprint, kept beside the package.

include(${CMAKE_CURRENT_LIST_DIR}/../common/install_build.cmake)

# What cpack would do first, so that the fingerprint is of what it packs.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("the build is not up to date and does not build")
endif()

set(stage "${WORK_DIR}/stage")
set(package_dir "${WORK_DIR}/package")
set(fingerprint_file "${WORK_DIR}/fingerprint")

install_build("${BUILD_DIR}" /usr DESTDIR "${stage}" STRIP)
set(fingerprint "")
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
list(SORT staged)
foreach(path IN LISTS staged)
  if(IS_SYMLINK "${stage}/${path}")
    file(READ_SYMLINK "${stage}/${path}" target)
    string(APPEND fingerprint "${path} -> ${target}\n")
  else()
    file(SHA256 "${stage}/${path}" hash)
    string(APPEND fingerprint "${path} ${hash}\n")
  endif()
endforeach()
file(GLOB_RECURSE install_scripts "${BUILD_DIR}/cmake_install.cmake")
list(SORT install_scripts)
foreach(file IN LISTS install_scripts "${CPACK_CONFIG}" "${CMAKE_CURRENT_LIST_FILE}"
    "${CMAKE_CURRENT_LIST_DIR}/../common/install_build.cmake" /var/lib/dpkg/status)
  file(SHA256 "${file}" hash)
  string(APPEND fingerprint "${file} ${hash}\n")
endforeach()
execute_process(COMMAND "${LINTIAN}" --version OUTPUT_VARIABLE lintian_version)
string(APPEND fingerprint "${lintian_version}")
file(REMOVE_RECURSE "${stage}")

file(GLOB packages "${package_dir}/*.deb")
if(EXISTS "${fingerprint_file}" AND packages)
  file(READ "${fingerprint_file}" passed)
  if(passed STREQUAL fingerprint)
    message(STATUS "${packages}: nothing it holds has changed since it passed; not built or checked again")
    return()
  endif()
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${CPACK_CONFIG}" -B "${package_dir}"
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  fail("cpack failed:\n${log}")
endif()
file(GLOB packages "${package_dir}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  fail("expected one package in ${package_dir}, found: ${packages}")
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
# them, Qt Print Support with its printer plugin for "Drukuj...", and Qt
# Multimedia with its PulseAudio client for the audio trace), and
# what it cannot see: the platform plugins Qt loads and the list's
# condensed font, which brings the report's DejaVu Sans with it.
field(Depends depends)
foreach(dependency qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra libqt6charts6 libqt6printsupport6 libqt6widgets6 libqt6gui6
    libqt6core6 libqt6multimedia6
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
file(WRITE "${fingerprint_file}" "${fingerprint}")
