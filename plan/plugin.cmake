# Meal-plan editing: the meal-plan table, its day snapshots and its undo, and the editor
# window around the table.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZDayEditRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZDaySnapshotReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZDaySnapshotWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTableInsert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTableLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTablePlans.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZListTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealTimeText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealplanDayEditUndo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealplanDayInsertDeleteUndo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealplanUndo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZShownDays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZWeekViewDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZWeekViewDlgLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZWeekViewDlgServices.cpp)
