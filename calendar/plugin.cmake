# Calendars: the meals calendar control, the month view, the mini calendar and the day
# pickers.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RZCalendarControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZCalendarDayPicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZCalendarEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZCalendarView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsCalendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZMealsCalendarDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZSimpleCalendarView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZStepButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectADayDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectAPlanDayDialog.cpp)
