# Helpers that the plug-in's dialogs and editors share: preference fonts and edit colours,
# the course names, the save questions of the editors.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZCourseNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZDialogFonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZSaveQuestion.cpp)
