# Runs the executables on bad inputs: each stops within the timeout with its exit status and one
# line naming what is wrong. Called with HEADLESS, GAME, RESOURCES and WORK (a scratch folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/folder)
set(failures "")

# expect(STATUS MESSAGE SCRIPT_LINE COMMAND ARGS...): runs the command and fails unless it ends
# with STATUS and MESSAGE on standard error. A SCRIPT_LINE that is not "" goes between two good
# lines of ${WORK}/bad.txt (so it is line 2), which the command is given with --script.
function(expect status message script)
  set(args ${ARGN})
  if(NOT script STREQUAL "")
    file(WRITE ${WORK}/bad.txt "frames 1\n${script}\nframes 1\n")
    list(APPEND args --script ${WORK}/bad.txt)
  endif()
  execute_process(COMMAND ${args} TIMEOUT 60 RESULT_VARIABLE result OUTPUT_QUIET
                  ERROR_VARIABLE err INPUT_FILE /dev/null)
  string(FIND "${err}" "${message}" at)
  if(NOT result STREQUAL "${status}" OR at EQUAL -1)
    string(APPEND failures "\n${ARGN} '${script}': status ${result}, expected ${status} with "
                           "'${message}': ${err}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

set(runner ${HEADLESS} --resources ${RESOURCES} --save-dir ${WORK}/save --seed 1
    --clock "2026-01-01 09:00:00")
set(game ${GAME} --resources ${RESOURCES} --save-dir ${WORK}/save --seed 1
    --screenshot ${WORK}/shot.png)
expect(1 "level file ${WORK}/folder cannot be read" "" ${runner} --autoplay ${WORK}/folder)
expect(2 "bad value for --autoplay-moves" "" ${runner} --autoplay-moves 2147483647 --autoplay 1)
expect(2 "bad.txt:2: seconds must be from 0 to 3600" "seconds 1e300" ${runner} --scene Demo)
expect(2 "bad.txt:2: bad seconds 'inf'" "seconds inf" ${runner} --scene Demo)
expect(2 "bad.txt:2: bad seconds 'nan'" "seconds nan" ${runner} --scene Demo)
expect(2 "bad.txt:2: frame count must be a whole number" "frames 1e300" ${runner} --scene Demo)
foreach(executable runner game)
  expect(2 "--resources: no folder at /nonexistent" "" ${${executable}} --resources /nonexistent)
  expect(2 "--script: ${WORK}/folder is a folder" "" ${${executable}} --script ${WORK}/folder)
  expect(2 "--settings: ${WORK}/folder is a folder" "" ${${executable}} --settings ${WORK}/folder)
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
