# kalmerostin_options: what every target of the project is compiled and
# linked with. Each target links it privately; nothing is set globally.
add_library(kalmerostin_options INTERFACE)

# Test code: every target of a folder that sets KALMEROSTIN_TEST_CODE
# (tests/ does). It only drives the code under test, which keeps its
# configuration's optimisation and instrumentation, so it is compiled
# unoptimised and without _FORTIFY_SOURCE (which needs optimisation): two
# to three times faster to compile, and the larger half of each build.
define_property(DIRECTORY PROPERTY KALMEROSTIN_TEST_CODE INHERITED)
define_property(TARGET PROPERTY KALMEROSTIN_TEST_CODE INHERITED)
set(test_code "$<BOOL:$<TARGET_PROPERTY:KALMEROSTIN_TEST_CODE>>")
target_compile_options(kalmerostin_options INTERFACE "$<${test_code}:-O0>")

# The numbers must be bit-exact: a fused multiply-add or any fast-math
# reassociation changes results in the last bit.
target_compile_options(kalmerostin_options INTERFACE -Wall -Wextra -ffp-contract=off)
# GCC 12 at -O3 warns of overlapping copies inside std::string's own
# operator+ (a false positive of its inliner), which -Werror turns fatal.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(kalmerostin_options INTERFACE -Wno-restrict)
endif()
if(KALMEROSTIN_WERROR)
  target_compile_options(kalmerostin_options INTERFACE -Werror)
endif()

# Hardened as Debian builds its packages (dpkg-buildflags): stack protector,
# read-only relocations bound at start-up, position-independent executables
# and bounds-checked string and memory calls. None of these touches floating
# point, so every number stays as it was.
target_compile_options(kalmerostin_options INTERFACE -fstack-protector-strong)
target_link_options(kalmerostin_options INTERFACE -Wl,-z,relro,-z,now)
# Debian's compilers produce position-independent code by default, and Qt
# puts -fPIC on whatever includes its headers. Our own static libraries keep
# that default: built as PIC (POSITION_INDEPENDENT_CODE) the numeric code
# would lose the inlining of its global functions. Executables are linked
# as PIE whatever the compiler's default.
target_link_options(kalmerostin_options INTERFACE "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>")
# _FORTIFY_SOURCE works only when optimising (glibc warns otherwise, which
# -Werror makes fatal), and under the sanitizers it would route calls past
# AddressSanitizer's own checks of them. The -U drops a value the compiler
# may define by itself.
if(NOT (KALMEROSTIN_SANITIZE OR KALMEROSTIN_FUZZ))
  target_compile_options(kalmerostin_options INTERFACE
    "$<$<AND:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>,$<NOT:${test_code}>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer, with float-cast-overflow,
# which is not in "undefined" and catches a float to int conversion out of
# range, the one undefined thing pixel code is prone to.
set(sanitizers address,undefined,float-cast-overflow)
if(KALMEROSTIN_SANITIZE OR KALMEROSTIN_FUZZ)
  target_compile_options(kalmerostin_options INTERFACE
    -fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(kalmerostin_options INTERFACE -fsanitize=${sanitizers})
endif()
# The fuzzers: fuzz/ puts their coverage feedback on what they reach and
# links the fuzzing engine into them.
if(KALMEROSTIN_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "KALMEROSTIN_FUZZ needs clang (the sanitize preset uses clang++-14)")
endif()
