# Manual pages. Each program's page is written by hand in man(7) markup and kept to its --help by a test:
#
#   tycorra_add_manual_page(<program target> <page source> [COMPONENT <install component>])
#
# The page's file name gives its name and section (tycorra.6, tycorra-halloffame.8). The page is
# configured (@PROJECT_VERSION@ and @TYCORRA_RELEASE_DATE@ are filled in, for its .TH line), compressed as
# Debian wants it (gzip -9n: no name or time stamp inside) and installed to share/man/man<section>. With the
# tests built, the test manual_page_<program> runs scripts/check-manual-page.py: the program must answer
# --help and --version without a display, the page must list exactly the options --help lists, carry the
# version --version prints, and render without a warning from man.
set(TYCORRA_MANUAL_PAGE_CHECK ${CMAKE_CURRENT_LIST_DIR}/../scripts/check-manual-page.py)

function(tycorra_add_manual_page program source)
  cmake_parse_arguments(PARSE_ARGV 2 page "" "COMPONENT" "")
  get_filename_component(name ${source} NAME)
  string(REGEX MATCH "[1-9]$" section ${name})
  if(NOT section)
    message(FATAL_ERROR "The manual page ${source} has no section in its name")
  endif()
  set(configured ${CMAKE_CURRENT_BINARY_DIR}/man/${name})
  configure_file(${source} ${configured} @ONLY)
  add_custom_command(OUTPUT ${configured}.gz
    COMMAND gzip -9n -c ${configured} > ${configured}.gz
    DEPENDS ${configured}
    COMMENT "Compressing the manual page ${name}")
  add_custom_target(${program}_manual_page ALL DEPENDS ${configured}.gz)
  if(page_COMPONENT)
    install(FILES ${configured}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${page_COMPONENT})
  else()
    install(FILES ${configured}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endif()
  if(TYCORRA_BUILD_TESTS)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_test(NAME manual_page_${program}
             COMMAND ${Python3_EXECUTABLE} ${TYCORRA_MANUAL_PAGE_CHECK} $<TARGET_FILE:${program}> ${configured})
    set_tests_properties(manual_page_${program} PROPERTIES TIMEOUT 60)
  endif()
endfunction()
