# Run by ctest around the test suites (see meals_test): with MODE=prepare it empties FOLDER,
# the temporary folder the suites run with; with MODE=check it fails when a suite left
# anything in it.
if(MODE STREQUAL "prepare")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
else()
  file(GLOB left RELATIVE "${FOLDER}" "${FOLDER}/*")
  if(left)
    message(FATAL_ERROR "the tests left these in their temporary folder ${FOLDER}: ${left}")
  endif()
endif()
