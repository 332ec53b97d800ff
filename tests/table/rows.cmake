# The rows, the row store, the shown days and the property table.
meals_test(table_rows_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/DayObjectTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/MenuPropTableTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/RowDataTest.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/RZRowStoreTest.cpp
  LIBS meals_plugin_objects)
