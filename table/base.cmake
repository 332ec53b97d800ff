# The editable list table base that the menu table and the meal-plan table derive from.
target_sources(meals_plugin_objects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RZListTableBase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTableBaseDraw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTableBaseEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTableBaseTransfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRowToolTips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZTableCommandRelay.cpp)
