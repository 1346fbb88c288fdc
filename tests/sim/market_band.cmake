# Runs the market report and fails unless the median index growth per 30 periods lies in the band the
# market mode steers to, 12 to 19 percent.
execute_process(COMMAND ${SIM} --market 20000 --seed 3 OUTPUT_VARIABLE report RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "simulator failed: ${rc}")
endif()
if(NOT report MATCHES "Index growth per 30 periods: median ([0-9.-]+)%")
  message(FATAL_ERROR "no growth line in the report:\n${report}")
endif()
set(median ${CMAKE_MATCH_1})
if(median LESS 12 OR median GREATER 19)
  message(FATAL_ERROR "median growth per 30 periods ${median}% is outside 12..19%")
endif()
message(STATUS "median growth per 30 periods ${median}%")
