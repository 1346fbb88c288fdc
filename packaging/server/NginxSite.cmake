# Makes the nginx site file of the hall-of-fame server from nginx-site.conf.in. Used by the build (for
# the installed file and the tests' own) and, as a script, by the benchmark:
#   cmake -DOUTPUT=site.conf -DHTTP_LISTEN=127.0.0.1:8000 -DHTTPS_LISTEN=127.0.0.1:8443 -DSERVER_NAME=localhost
#         -DTLS_CERTIFICATE=cert.pem -DTLS_KEY=key.pem -DUPSTREAMS="127.0.0.1:8081;127.0.0.1:8082"
#         -DREGISTRATION_RATE=30r/m -DPAGE_RATE=120r/m [-DCONNECTIONS_PER_ADDRESS=16 -DBURST=N]
#         -P packaging/server/NginxSite.cmake

# upstreams: a list of ADDRESS:PORT of the server processes. Optional arguments after the rates: the
# connections one client address may hold (16), and the requests beyond the rate it may send at once
# (5 registrations and 20 page views).
function(tycorra_nginx_site output http_listen https_listen server_name certificate key upstreams registration_rate page_rate)
  set(HOF_CONNECTIONS_PER_ADDRESS 16)
  if(ARGC GREATER 9)
    set(HOF_CONNECTIONS_PER_ADDRESS ${ARGV9})
  endif()
  set(HOF_HTTP_LISTEN ${http_listen})
  set(HOF_HTTPS_LISTEN ${https_listen})
  set(HOF_SERVER_NAME ${server_name})
  set(HOF_TLS_CERTIFICATE ${certificate})
  set(HOF_TLS_KEY ${key})
  set(HOF_REGISTRATION_RATE ${registration_rate})
  set(HOF_PAGE_RATE ${page_rate})
  # A short burst beyond the rate, for a player who sends again at once or reloads the page.
  set(HOF_REGISTRATION_BURST 5)
  set(HOF_PAGE_BURST 20)
  if(ARGC GREATER 10)
    set(HOF_REGISTRATION_BURST ${ARGV10})
    set(HOF_PAGE_BURST ${ARGV10})
  endif()
  set(HOF_UPSTREAMS "")
  foreach(upstream IN LISTS upstreams)
    string(APPEND HOF_UPSTREAMS "    server ${upstream};\n")
  endforeach()
  string(REGEX REPLACE "\n$" "" HOF_UPSTREAMS "${HOF_UPSTREAMS}")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/nginx-site.conf.in ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tycorra_nginx_site("${OUTPUT}" "${HTTP_LISTEN}" "${HTTPS_LISTEN}" "${SERVER_NAME}" "${TLS_CERTIFICATE}" "${TLS_KEY}"
                     "${UPSTREAMS}" "${REGISTRATION_RATE}" "${PAGE_RATE}" ${CONNECTIONS_PER_ADDRESS} ${BURST})
endif()
