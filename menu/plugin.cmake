# Menu editing: the menu table, its snapshots and its undo, and the menu editor window.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuSnapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuTableTransfer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuTableUndo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuViewLines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuViewMedia.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZSharedMemFile.cpp)
