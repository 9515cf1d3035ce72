# Runs COMMAND with ARGS and fails unless it exits with STATUS (ctest only tells zero from non-zero).
execute_process(COMMAND ${COMMAND} ${ARGS} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}: ${err}")
endif()
if(NOT err MATCHES "Usage:")
  message(FATAL_ERROR "no usage on standard error: ${err}")
endif()
