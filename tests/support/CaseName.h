#pragma once
// Readable names for the cases of parameterised tests, so that a case reads as what it is
// in the test output rather than as its index or a dump of its bytes.
#include <cctype>
#include <string>

#include "host/ui/AFXStandardIds.h"

// `text` as a test name: letters and digits kept, each run of anything else one '_'.
inline std::string CaseName(const std::string& text) {
  std::string name;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  return name.empty() ? "_" : name;
}

// A message box's button by its name, for cases that differ by the answer.
inline std::string ButtonName(int button) {
  switch (button) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDYES: return "Yes";
    case IDNO: return "No";
    default: return "Button" + std::to_string(button);
  }
}
