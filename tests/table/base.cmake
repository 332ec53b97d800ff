# The editable list table base, through the menu table.
meals_test(table_base_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/TableBaseCommandsTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/TableBaseDrawTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/TableBaseEditTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/TableBaseTransferTest.cpp
  LIBS meals_plugin_objects)
