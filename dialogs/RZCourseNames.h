#pragma once
// The display names of the courses, index = course number (0 "Inconnu" to 8): string 9012
// cut at every "," and nowhere else, so that the names after the first keep the blank that
// follows each comma (" Petit déjeuner"); messages that put a name after an article rely on
// that blank.
#include <string>
#include <vector>

std::vector<std::string> RZLoadCourseNames();
