#include "dialogs/RZCourseNames.h"

#include "host/ui/resources/RZResources.h"
#include "resources/ServingsDialogIds.h"

std::vector<std::string> RZLoadCourseNames() {
  const std::string list = RZResources::Instance().LoadString(kStrCourseNames);
  std::vector<std::string> names;
  std::size_t start = 0;
  for (std::size_t comma = list.find(','); comma != std::string::npos; comma = list.find(',', start)) {
    names.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  names.push_back(list.substr(start));
  return names;
}
