# Servings, ingredient quantities and courses: their dialogs and the scaling of recipes.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChooseCourseDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CustomServings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IngrQuantity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZDialogExchange.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRecipeScaling.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZServingsChoice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SetServings.cpp)
