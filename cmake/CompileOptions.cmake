# kalmerostin_options: what every target of the project is compiled and
# linked with. Each target links it privately; nothing is set globally.
add_library(kalmerostin_options INTERFACE)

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

# AddressSanitizer and UndefinedBehaviorSanitizer, with float-cast-overflow,
# which is not in "undefined" and catches a float to int conversion out of
# range, the one undefined thing pixel code is prone to.
set(sanitizers address,undefined,float-cast-overflow)
if(KALMEROSTIN_SANITIZE OR KALMEROSTIN_FUZZ)
  target_compile_options(kalmerostin_options INTERFACE
    -fsanitize=${sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(kalmerostin_options INTERFACE -fsanitize=${sanitizers})
endif()
# The fuzzers' coverage feedback on everything they reach; fuzz/ links the
# fuzzing engine itself into its executables.
if(KALMEROSTIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KALMEROSTIN_FUZZ needs clang (the fuzz preset uses clang++-14)")
  endif()
  target_compile_options(kalmerostin_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
