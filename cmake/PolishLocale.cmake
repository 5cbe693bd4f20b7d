# A Polish locale built into the build tree, so tests can prove that numbers
# are read and written the same under a decimal-comma locale without
# changing the machine. Tests that need it: FIXTURES_REQUIRED polish_locale
# and the environment in KALMEROSTIN_POLISH_LOCALE_ENV.
set(KALMEROSTIN_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(KALMEROSTIN_POLISH_LOCALE_ENV "LOCPATH=${KALMEROSTIN_LOCALE_DIR}")

# Made by the build, once, rather than by every run of the tests: localedef
# takes a second or two of CPU. It makes the locale's own folder but not
# its parent.
find_file(POLISH_LOCALE_SOURCE pl_PL PATHS /usr/share/i18n/locales NO_DEFAULT_PATH REQUIRED)
find_file(UTF8_CHARMAP UTF-8.gz PATHS /usr/share/i18n/charmaps NO_DEFAULT_PATH REQUIRED)
set(polish_locale ${KALMEROSTIN_LOCALE_DIR}/pl_PL.UTF-8)
add_custom_command(OUTPUT ${polish_locale}/LC_NUMERIC
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KALMEROSTIN_LOCALE_DIR}
  COMMAND localedef -i pl_PL -f UTF-8 ${polish_locale}
  DEPENDS ${POLISH_LOCALE_SOURCE} ${UTF8_CHARMAP}
  VERBATIM)
add_custom_target(polish_locale ALL DEPENDS ${polish_locale}/LC_NUMERIC)

# The fixture: the locale is in effect, with its decimal comma, so that no
# test needing it can pass without it.
add_test(NAME polish_locale_setup COMMAND sh -c [=[[ "$(locale decimal_point)" = "," ]]=])
set_tests_properties(polish_locale_setup PROPERTIES
  FIXTURES_SETUP polish_locale
  ENVIRONMENT "LC_ALL=pl_PL.UTF-8;${KALMEROSTIN_POLISH_LOCALE_ENV}")
