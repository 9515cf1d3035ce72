# Runs the game COMMAND with ARGS where there is no display (no DISPLAY, WAYLAND_DISPLAY or
# SDL_VIDEODRIVER, then the NAME=VALUE settings of ENV) and fails unless it exits at once with a
# non-zero status and says why in one line on standard error.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          SDL_AUDIODRIVER=dummy ${ENV} ${COMMAND} ${ARGS}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 20)
if(status EQUAL 0 OR NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "exit status '${status}', expected a non-zero status: ${err}")
endif()
string(REGEX REPLACE "\n$" "" message "${err}")
if(message STREQUAL "" OR message MATCHES "\n")
  message(FATAL_ERROR "expected one line on standard error, got: ${err}")
endif()
if(NOT message MATCHES "display")
  message(FATAL_ERROR "the line does not say that there is no display: ${err}")
endif()
