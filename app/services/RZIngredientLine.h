#pragma once
// An ingredient line as a recipe writes it ("1 1/2 tasse de farine", "½ lb butter",
// "2 gousses d'ail", "sel") split into its amount, its unit and the ingredient's name.
//
// The amount comes first: a whole or decimal number (with "." or ","), a fraction ("3/4"),
// a whole number and a fraction ("1 1/2", "1½"), a vulgar fraction ("½", "¾"), or a range
// ("2-3", "2 à 3", "2 to 3", whose larger end is taken: what to buy). A unit may follow, stuck
// to the number ("200g") or in words ("cuillères à soupe", "c. à s.", "Tbsp"): a unit of the
// unit table, or a counted unit of its own ("gousse", "pincée", "clove"). A "de", "d'" or "of"
// after it belongs to neither.
#include <optional>
#include <string>
#include <string_view>

struct RZIngredientLine {
  std::optional<double> amount;  // nothing when the line states none
  std::string unit;              // the unit as the unit table shows it, or as written; may be empty
  std::string name;              // the rest, as written

  // Reads `text`. A line with no amount keeps its whole text as the name.
  static RZIngredientLine Parse(std::string_view text);
};
