# Meal placement: where a menu goes among a day's meals, what is asked first, and which
# days of a plan are copied.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZMealPlacer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZPlanDays.cpp)
