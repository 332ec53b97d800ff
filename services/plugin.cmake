# The helpers through which the tables and the editors call the host's services.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZAddToProtocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRunService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZServiceHandle.cpp)
