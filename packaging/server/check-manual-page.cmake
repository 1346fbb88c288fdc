# Every option that `tycorra-halloffame --help` lists is described in the manual page, and the page names
# no option the program lacks.
#   cmake -DPROGRAM=path/to/tycorra-halloffame -DPAGE=tycorra-halloffame.8 -P check-manual-page.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed")
endif()
file(READ ${PAGE} page)
string(REPLACE "\\-" "-" page "${page}")
string(REGEX MATCHALL "--[a-z-]+" in_help "${help}")
string(REGEX MATCHALL "--[a-z-]+" in_page "${page}")
list(REMOVE_DUPLICATES in_help)
list(REMOVE_DUPLICATES in_page)
list(FILTER in_page EXCLUDE REGEX "^--(now)$")  # systemctl's, in the examples
foreach(option IN LISTS in_help)
  if(NOT option IN_LIST in_page)
    message(SEND_ERROR "The manual page does not describe ${option}")
  endif()
endforeach()
foreach(option IN LISTS in_page)
  if(NOT option IN_LIST in_help)
    message(SEND_ERROR "The manual page describes ${option}, which the program does not have")
  endif()
endforeach()
