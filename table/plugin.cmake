# The table rows and the property table (rows.cmake), and the editable list table base
# (base.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/rows.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/base.cmake OPTIONAL)
