#pragma once
// Writing a file the program makes (a list, a calendar, a page) so that a failure never
// leaves half a file: the bytes go to a temporary file beside it, which then takes its
// name. The old file stays as it was when anything fails.
#include <string>
#include <string_view>

#include "host/rtc/RTCStatus.h"

class RZFileWriter {
 public:
  // The error says, in French, which file and the system's reason.
  static RTCStatus WriteAtomically(const std::string& path, std::string_view bytes);
};
