# The Meals window.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsDlg.cpp)
