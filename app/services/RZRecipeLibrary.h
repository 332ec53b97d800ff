#pragma once
// The host's recipes in the store: imported recipes become recipe documents, each under its
// title (or "Titre (2)" when the title is taken).
#include <string>
#include <vector>

#include "app/services/RZImportedRecipe.h"
#include "host/rtc/RTCStatus.h"

class RZRecipeLibrary {
 public:
  // The file (cookbook) imported recipes belong to.
  static constexpr const char* kImportedFile = "Recettes importées";

  // Stores every recipe, or none: when one cannot be stored, those stored before it are
  // deleted again. `names` receives the names given.
  static RTCStatus AddAll(const std::vector<RZImportedRecipe>& recipes, std::vector<std::string>& names);

 private:
  static std::string FreeName(const std::string& title);
};
