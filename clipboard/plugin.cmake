# Data transfer: the clipboard wrapper, the format catalogue and the record streams.
target_sources(meals_plugin_objects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AFXClipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AFXGlobalClipboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZClipboardFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZClipboardFormats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRecordReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RZRecordWriter.cpp)
