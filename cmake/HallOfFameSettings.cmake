# The Internet hall of fame a game is built for. An operator who runs a server builds the game with
#   -DTYCORRA_HALL_OF_FAME_URL=https://halloffame.example.org -DTYCORRA_HALL_OF_FAME_KEY_FILE=/path/to/key
# (the server reads the same key file with --secret-file), and optionally -DTYCORRA_HALL_OF_FAME_EMAIL=...
# for results sent by hand. Left empty, as in a developer's build, the game offers no submission until
# its settings file names a server and a key.
set(TYCORRA_HALL_OF_FAME_URL "" CACHE STRING "The game's hall-of-fame server: http://HOST[:PORT] or https://HOST[:PORT]")
set(TYCORRA_HALL_OF_FAME_KEY_FILE "" CACHE FILEPATH "A file whose first line is the key of the verification codes")
set(TYCORRA_HALL_OF_FAME_EMAIL "" CACHE STRING "Where players send a result by hand when the server cannot be reached")

# An object library `target` that gives the program these settings (app/presentation/built_in_server.h).
function(tycorra_hall_of_fame_settings target url key_file email)
  if(NOT url STREQUAL "" AND NOT url MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?/?$" AND NOT url MATCHES "^https?://\\[[0-9A-Fa-f:.]+\\](:[0-9]+)?/?$")
    message(FATAL_ERROR "The hall-of-fame address must be http://HOST[:PORT] or https://HOST[:PORT], not \"${url}\"")
  endif()
  if(NOT email STREQUAL "" AND NOT email MATCHES "^[^\"\\\\ ]+@[A-Za-z0-9.-]+$")
    message(FATAL_ERROR "The hall-of-fame e-mail address \"${email}\" is not an address")
  endif()
  # The key: the first line of the file, each byte written as an escape, so that no character of it can
  # end the string it is compiled into.
  set(hof_key "")
  set(hof_key_length 0)
  if(NOT key_file STREQUAL "")
    if(NOT EXISTS "${key_file}")
      message(FATAL_ERROR "The hall-of-fame key file ${key_file} does not exist")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${key_file}")
    file(READ "${key_file}" hex HEX)
    string(REGEX MATCHALL ".." bytes "${hex}")
    foreach(byte IN LISTS bytes)
      if(byte STREQUAL "0a")
        break()
      endif()
      string(APPEND hof_key "\\x${byte}")
      math(EXPR hof_key_length "${hof_key_length} + 1")
    endforeach()
    if(hof_key MATCHES "\\\\x0d$")
      string(REGEX REPLACE "\\\\x0d$" "" hof_key "${hof_key}")
      math(EXPR hof_key_length "${hof_key_length} - 1")
    endif()
    if(hof_key_length EQUAL 0)
      message(FATAL_ERROR "The hall-of-fame key file ${key_file} begins with an empty line")
    endif()
  endif()
  string(REGEX REPLACE "/$" "" hof_url "${url}")
  set(hof_email "${email}")
  configure_file(${CMAKE_SOURCE_DIR}/src/app/presentation/built_in_server.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp @ONLY)
  # Objects, not an archive: the program library that asks for them comes later on the link line.
  add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_features(${target} PRIVATE cxx_std_20)
endfunction()
