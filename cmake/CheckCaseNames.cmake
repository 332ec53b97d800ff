# Run by ctest for each test program (see meals_test): fails when a parameterised test's case
# shows as a dump of its bytes, which means its case type has no PrintTo.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed")
endif()
string(REGEX MATCHALL "[^\n]*-byte object[^\n]*" dumps "${listing}")
if(dumps)
  message(FATAL_ERROR "cases without a readable name (give their type a PrintTo):\n${dumps}")
endif()
