# The Meals window, its lists, its document commands and the routing of its menu bar.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZCalendarWeek.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZDocumentList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZDocumentListDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsCalendarView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsSimpleCalendarView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsState.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsWeekView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZNewDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZNewDocumentName.cpp)
