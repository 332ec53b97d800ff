# The table rows, the row store, the shown days and the property table.
target_sources(meals_plugin_objects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RowData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRowStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DayObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuPropTable.cpp)
