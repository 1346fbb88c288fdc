# Compares the simulator's rules signature with the value recorded in the repository. A refactor must leave
# it as it is; a change that is meant to change how the game plays records the new value in the same commit.
file(READ ${EXPECTED} expected)
string(STRIP "${expected}" expected)
execute_process(COMMAND ${SIM} --signature --data ${DATA} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
string(STRIP "${actual}" actual)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the simulator failed: ${actual}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "the games changed: signature ${actual}, recorded ${expected} in ${EXPECTED}")
endif()
message(STATUS "signature ${actual}")
