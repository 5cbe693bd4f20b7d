# A Polish locale built into the build tree, so tests can prove that numbers
# are read and written the same under a decimal-comma locale without
# changing the machine. Tests that need it: FIXTURES_REQUIRED polish_locale
# and the environment in KALMEROSTIN_POLISH_LOCALE_ENV.
set(KALMEROSTIN_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
# localedef makes the locale's own folder but not its parent.
file(MAKE_DIRECTORY ${KALMEROSTIN_LOCALE_DIR})
add_test(NAME polish_locale_setup
  COMMAND localedef -i pl_PL -f UTF-8 ${KALMEROSTIN_LOCALE_DIR}/pl_PL.UTF-8)
set_tests_properties(polish_locale_setup PROPERTIES FIXTURES_SETUP polish_locale)
set(KALMEROSTIN_POLISH_LOCALE_ENV "LOCPATH=${KALMEROSTIN_LOCALE_DIR}")
