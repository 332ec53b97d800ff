/*
 * Loads and cuts the string anew on each call; the caller owns the list.
 */
#include "dialogs/RZCourseNames.h"

#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"
#include "resources/ServingsDialogIds.h"

std::vector<std::string> RZLoadCourseNames() {
  return RZSplit(RZResources::Instance().LoadString(kStrCourseNames), ',');
}
