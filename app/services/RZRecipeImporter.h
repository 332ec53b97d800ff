#pragma once
// Reads the recipes of a file that recipe sites publish: schema.org Recipe data, either a
// JSON-LD document or an HTML page whose <script type="application/ld+json"> blocks hold it.
// Recipes are found at the top, in arrays, in "@graph" and below other objects; a "@type"
// may be an array ("Recipe", "NewsArticle"). Instructions may be a text, steps, or
// HowToSections of steps (the section's name becomes a step of its own). Times are ISO 8601
// durations; ingredient lines are split into amount, unit and name.
//
// The file comes from outside: its size, the nesting of its JSON and of its HTML, the number
// of recipes, lines and steps are bounded, and every text is cut to a bounded length. A file
// beyond a bound, malformed, or holding no recipe is refused with the reason.
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/services/RZImportedRecipe.h"
#include "host/rtc/RTCStatus.h"

class RZRecipeImporter {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr int kMaxJsonDepth = 64;
  static constexpr int kMaxHtmlDepth = 1000;
  static constexpr std::size_t kMaxRecipes = 100;
  static constexpr std::size_t kMaxLines = 500;
  static constexpr std::size_t kMaxTextChars = 4000;

  // Fills `recipes` (only on success) with the recipes of `bytes`.
  static RTCStatus Read(std::string_view bytes, std::vector<RZImportedRecipe>& recipes);
};
