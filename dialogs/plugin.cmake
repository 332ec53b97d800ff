# Helpers that the plug-in's dialogs and editors share: preference fonts and edit colours,
# the course names.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZCourseNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZDialogFonts.cpp)
