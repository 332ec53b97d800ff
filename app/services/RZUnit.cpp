/*
 * Recognises French and English spellings of mass and volume units and gives their size in grams
 * or millilitres. Find folds the text and searches one table; Resolve relies on it and turns
 * anything unknown into a unit of its own. SumKey tells which units may be added together, and
 * ByName goes from a displayed name back to its unit.
 */
#include "app/services/RZUnit.h"

#include <array>
#include <cctype>

#include "app/services/RZTextFolding.h"

namespace {

// One spelling of a unit. Entries that share a `name` must also share dimension, system and
// toBase, because ByName returns the first one it meets.
struct UnitEntry {
  const char* spelling;  // folded: lower case, no accents, no dots, single blanks
  // The name shown to the reader, with its accents and dots; ByName compares it exactly, without
  // folding.
  const char* name;
  RZDimension dimension;
  RZUnitSystem system;
  // Grams for a mass and millilitres for a volume, so "cl" has 10 and "kg" 1000.
  double toBase;
};

constexpr RZDimension kMass = RZDimension::kMass;
constexpr RZDimension kVolume = RZDimension::kVolume;
constexpr RZUnitSystem kMetric = RZUnitSystem::kMetric;
constexpr RZUnitSystem kSpoon = RZUnitSystem::kSpoon;
constexpr RZUnitSystem kCup = RZUnitSystem::kCup;
constexpr RZUnitSystem kImperial = RZUnitSystem::kImperial;

constexpr const char* kTeaspoon = "c. à café";
constexpr const char* kTablespoon = "c. à soupe";

// Each spelling once; plurals are found by dropping a final "s" (see Find).
constexpr std::array kUnits = {
    UnitEntry{"mg", "mg", kMass, kMetric, 0.001},
    UnitEntry{"milligramme", "mg", kMass, kMetric, 0.001},
    UnitEntry{"g", "g", kMass, kMetric, 1},
    UnitEntry{"gr", "g", kMass, kMetric, 1},
    UnitEntry{"gramme", "g", kMass, kMetric, 1},
    UnitEntry{"gram", "g", kMass, kMetric, 1},
    UnitEntry{"kg", "kg", kMass, kMetric, 1000},
    UnitEntry{"kilo", "kg", kMass, kMetric, 1000},
    UnitEntry{"kilogramme", "kg", kMass, kMetric, 1000},
    UnitEntry{"kilogram", "kg", kMass, kMetric, 1000},
    UnitEntry{"oz", "oz", kMass, kImperial, 28.349523125},
    UnitEntry{"ounce", "oz", kMass, kImperial, 28.349523125},
    UnitEntry{"once", "oz", kMass, kImperial, 28.349523125},
    UnitEntry{"lb", "lb", kMass, kImperial, 453.59237},
    UnitEntry{"pound", "lb", kMass, kImperial, 453.59237},
    UnitEntry{"livre", "lb", kMass, kImperial, 453.59237},
    UnitEntry{"ml", "ml", kVolume, kMetric, 1},
    UnitEntry{"millilitre", "ml", kVolume, kMetric, 1},
    UnitEntry{"milliliter", "ml", kVolume, kMetric, 1},
    UnitEntry{"cl", "cl", kVolume, kMetric, 10},
    UnitEntry{"centilitre", "cl", kVolume, kMetric, 10},
    UnitEntry{"centiliter", "cl", kVolume, kMetric, 10},
    UnitEntry{"dl", "dl", kVolume, kMetric, 100},
    UnitEntry{"decilitre", "dl", kVolume, kMetric, 100},
    UnitEntry{"deciliter", "dl", kVolume, kMetric, 100},
    UnitEntry{"l", "l", kVolume, kMetric, 1000},
    UnitEntry{"litre", "l", kVolume, kMetric, 1000},
    UnitEntry{"liter", "l", kVolume, kMetric, 1000},
    UnitEntry{"c a cafe", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"c a c", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"cac", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"cc", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"cuillere a cafe", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"cuilleres a cafe", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"cuillere a the", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"cuilleres a the", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"tsp", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"teaspoon", kTeaspoon, kVolume, kSpoon, 5},
    UnitEntry{"c a soupe", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"c a s", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"cas", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"cs", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"cuillere a soupe", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"cuilleres a soupe", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"tbsp", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"tablespoon", kTablespoon, kVolume, kSpoon, 15},
    UnitEntry{"tasse", "tasse", kVolume, kCup, 250},
    UnitEntry{"cup", "tasse", kVolume, kCup, 250},
    UnitEntry{"fl oz", "fl oz", kVolume, kImperial, 29.5735295625},
};

// Expects text already folded with its dots dropped. The comparison is exact, so a table spelling
// with a capital, an accent or a dot would never be found.
const UnitEntry* Lookup(std::string_view folded) {
  for (const UnitEntry& entry : kUnits) {
    if (folded == entry.spelling) {
      return &entry;
    }
  }
  return nullptr;
}

RZUnit FromEntry(const UnitEntry& entry) { return {entry.name, entry.dimension, entry.system, entry.toBase}; }

}  // namespace

std::optional<RZUnit> RZUnitTable::Find(std::string_view text) {
  // Dots are dropped so that abbreviations meet their entry: "Fl. oz" becomes "fl oz".
  const std::string folded = RZFoldText(text, /*dropDots=*/true);
  if (folded.empty()) {
    return std::nullopt;
  }
  const UnitEntry* entry = Lookup(folded);
  // Plurals: "grammes", "cups", "tasses"; a one-letter unit has none ("s" is no unit).
  if (entry == nullptr && folded.size() > 2 && folded.back() == 's') {
    // Tried only once the whole text has failed, so "cas" and "cs" are found with their own "s".
    // "tasses" becomes "tasse", but an "s" inside the text stays, which is why "cuilleres a soupe"
    // has its own entry.
    entry = Lookup(std::string_view(folded).substr(0, folded.size() - 1));
  }
  return entry ? std::optional<RZUnit>(FromEntry(*entry)) : std::nullopt;
}

RZUnit RZUnitTable::Resolve(std::string_view text) {
  if (std::optional<RZUnit> known = Find(text)) {
    return *known;
  }
  // Factor 1 makes the sum a plain count: 2 "gousses" and 3 "gousses" give 5. Empty text ends here
  // too, as a unit with an empty name that stands for pieces.
  return RZUnit{RZTrimText(text), RZDimension::kNone, RZUnitSystem::kOther, 1.0};
}

std::optional<RZUnit> RZUnitTable::ByName(std::string_view name) {
  for (const UnitEntry& entry : kUnits) {
    if (name == entry.name) {
      return FromEntry(entry);
    }
  }
  return std::nullopt;
}

std::string RZUnitTable::SumKey(const RZUnit& unit) {
  switch (unit.dimension) {
    // Units of one dimension share a key whatever their system, so grams and ounces add up in one
    // sum. The "#" sets these keys off from ordinary unit words.
    case RZDimension::kMass: return "#mass";
    case RZDimension::kVolume: return "#volume";
    case RZDimension::kNone: break;
  }
  // Follows the folding and plural rule of Find, so "Gousse" and "gousses" both give "gousse" and
  // are summed together. An empty name gives an empty key, under which plain pieces gather.
  std::string key = RZFoldText(unit.name, /*dropDots=*/true);
  if (key.size() > 2 && key.back() == 's') {
    key.pop_back();
  }
  return key;
}
