#pragma once
// Writing the program's output files, and saying for a person why the system refused.
#include <string>
#include <string_view>

#include "host/rtc/RTCStatus.h"

// The system's reason for error number `code` (an errno value), in French for the reasons a
// person meets when writing files (a full disk, a folder that refuses, ...), else the
// system's own text.
std::string DescribeSystemError(int code);

// Writes `bytes` as the whole of the file at `path`, replacing it at once: the bytes go to
// a temporary file beside it, which is renamed over it only once written and flushed to the
// disk. On any failure the file at `path` is as it was, the temporary file is gone and the
// message says why ("impossible d'écrire PATH : raison").
RTCStatus WriteFileReplacing(const std::string& path, std::string_view bytes);
