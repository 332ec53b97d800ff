#include "window/RZNewDocumentName.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// The number of the leading digits of `text`; 0 when there are none, or when the number
// leaves no next one in an int (such a name does not raise the counter).
int LeadingNumber(const std::string& text) {
  int number = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && (*first == '+' || *first == '-')) {
    // A sign belongs to the number, as for the C rule; a negative one never raises.
    if (*first == '-') return 0;
    ++first;
  }
  const auto [end, error] = std::from_chars(first, last, number);
  const bool fits = error == std::errc() && end != first && number < std::numeric_limits<int>::max();
  return fits ? number : 0;
}

}  // namespace

std::string RZNewDocumentName(const std::string& prefix, const std::vector<std::string>& names) {
  int counter = 0;
  for (const std::string& stored : names) {
    const std::size_t slash = stored.rfind('/');
    const std::string name = slash == std::string::npos ? stored : stored.substr(slash + 1);
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    counter = std::max(counter, 1);
    const std::size_t blank = name.rfind(' ');
    const int number = LeadingNumber(blank == std::string::npos ? name : name.substr(blank + 1));
    counter = std::max(counter, number);
  }
  return prefix + " " + std::to_string(counter + 1);
}
