# Instruments everything built after this for libFuzzer's coverage feedback
# and the sanitizers; fuzz/ links the fuzzing engine into its executables.
# float-cast-overflow is not part of "undefined" and catches a float to int
# conversion out of range, the one undefined thing pixel code is prone to.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "KALMEROSTIN_FUZZ needs clang (CXX=clang++-14)")
endif()
set(KALMEROSTIN_FUZZ_SANITIZERS address,undefined,float-cast-overflow)
add_compile_options(-fsanitize=fuzzer-no-link,${KALMEROSTIN_FUZZ_SANITIZERS}
  -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=${KALMEROSTIN_FUZZ_SANITIZERS})
