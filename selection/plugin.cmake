# The plug-in's selections and section lists.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZMenuSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZPersistentReferenceSectionList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRCObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRTCObjectSectionList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZSimpleSelection.cpp)
