# The plug-in's resources.
target_sources(meals_plugin_objects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RZMealsResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalendarPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalendarResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MealsCommandsResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MealsListResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MealsWindowResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuTableResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuViewResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlanTableResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServingsDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableBaseIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableBaseResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeekViewPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeekViewResources.cpp)
