#pragma once
// The name of a new document: the prefix ("Nouveau Menu", "Nouveau Planning") and one more
// than the highest number that the stored names of the kind beginning with the prefix end
// with.
#include <string>
#include <vector>

// For each name, the part after its last "/" is read; when it begins with `prefix`
// (case-sensitive) the counter becomes at least 1, and the leading digits after its last
// blank, when they make a number whose next one fits an int, raise it. Returns "prefix n" with n the
// counter plus 1; "prefix 1" when no name begins with the prefix.
std::string RZNewDocumentName(const std::string& prefix, const std::vector<std::string>& names);
