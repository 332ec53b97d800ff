#pragma once
// Text as the services compare it: names of ingredients and units that a person or a site
// wrote in several ways ("Cuillères à soupe", "cuillere a soupe") fold to one form.
#include <string>
#include <string_view>

// `text` in lower case, accents of Latin letters removed, runs of blanks (and, with
// `dropDots`, dots) made one blank, and no blank at either end.
std::string RZFoldText(std::string_view text, bool dropDots = false);
// `text` without blanks at either end.
std::string RZTrimText(std::string_view text);
