# Small helpers shared by the folders' CMakeLists.

# meals_host_library(NAME SOURCES... LIBS ...): one of the host's shared libraries.
function(meals_host_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# The temporary folder ($TMPDIR) of the test suites: emptied before they run and checked
# afterwards, so that a test that leaves files or folders behind fails.
set(MEALS_TEST_TMPDIR ${CMAKE_BINARY_DIR}/test-tmp)
if(MEALS_TESTS)
  add_test(NAME tests.prepare_temporary_folder
           COMMAND ${CMAKE_COMMAND} -DMODE=prepare -DFOLDER=${MEALS_TEST_TMPDIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckTestFolder.cmake)
  add_test(NAME tests.leave_nothing_in_the_temporary_folder
           COMMAND ${CMAKE_COMMAND} -DMODE=check -DFOLDER=${MEALS_TEST_TMPDIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckTestFolder.cmake)
  set_tests_properties(tests.prepare_temporary_folder PROPERTIES FIXTURES_SETUP meals_test_tmpdir)
  set_tests_properties(tests.leave_nothing_in_the_temporary_folder PROPERTIES FIXTURES_CLEANUP meals_test_tmpdir)
endif()

# meals_test(NAME SOURCES... LIBS ...): a GoogleTest executable whose tests ctest lists,
# each run with the suites' temporary folder; a further test checks that its cases have
# readable names.
function(meals_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "MEALS_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output"
               ENVIRONMENT_MODIFICATION "TMPDIR=set:${MEALS_TEST_TMPDIR}"
               FIXTURES_REQUIRED meals_test_tmpdir)
  add_test(NAME ${name}.case_names
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -P ${PROJECT_SOURCE_DIR}/cmake/CheckCaseNames.cmake)
endfunction()

# meals_fuzzer(NAME SOURCE LIBS ... CORPUS dir): a fuzz harness. It always builds as a
# replay program that ctest runs over the seed corpus; with clang it also builds as a
# libFuzzer program NAME-fuzz.
function(meals_fuzzer name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS" "LIBS" ${ARGN})
  add_executable(${name}-replay ${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  target_link_libraries(${name}-replay PRIVATE ${ARG_LIBS})
  add_test(NAME ${name}.seeds COMMAND ${name}-replay ${ARG_CORPUS})
  if(MEALS_TESTS)
    set_tests_properties(${name}.seeds PROPERTIES ENVIRONMENT_MODIFICATION "TMPDIR=set:${MEALS_TEST_TMPDIR}"
                                                  FIXTURES_REQUIRED meals_test_tmpdir)
  endif()
  if(MEALS_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_executable(${name}-fuzz ${ARG_SOURCE})
    target_compile_options(${name}-fuzz PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name}-fuzz PRIVATE ${ARG_LIBS})
    target_link_options(${name}-fuzz PRIVATE -fsanitize=fuzzer)
  endif()
endfunction()
