# Plays SCENARIO with PROGRAM (`meals script`) on a fresh store in FOLDER, which is also
# where its pictures are written; fails with the program's own words when a step fails.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${PROGRAM} --db ${FOLDER}/meals.db script ${SCENARIO}
                WORKING_DIRECTORY ${FOLDER}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  # The program's words as they are (FATAL_ERROR would rewrap them), then the failure.
  message("${err}")
  message(FATAL_ERROR "exit status ${status}")
endif()
message(STATUS "${out}")
