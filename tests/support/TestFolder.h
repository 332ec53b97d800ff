#pragma once
// A fresh folder of a test's own under the system's temporary folder. Its name comes from
// mkdtemp, never from a test's name (a parameterised test's name holds a '/', which would
// make a folder inside a folder, and the outer one would stay behind).
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// Requires: `prefix` is a plain file name ("meals-model").
inline std::filesystem::path MakeTestFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary folder from " + pattern);
  }
  return pattern;
}
