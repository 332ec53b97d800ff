#pragma once
// The units that ingredient quantities are written in, French and English, and how they
// convert: masses to grams, volumes to millilitres. A unit the table does not know is a
// unit of its own (a clove, a tin), compared by its name.
#include <optional>
#include <string>
#include <string_view>

enum class RZDimension { kNone, kMass, kVolume };

// How the units of a dimension are grouped when a sum chooses the unit to show: metric
// units, spoons, cups, imperial units, and the units nobody converts.
enum class RZUnitSystem { kMetric, kSpoon, kCup, kImperial, kOther };

struct RZUnit {
  std::string name;        // the name the list shows ("g", "c. à soupe"); as written for unknown units
  RZDimension dimension = RZDimension::kNone;
  RZUnitSystem system = RZUnitSystem::kOther;
  double toBase = 1.0;     // grams or millilitres in one unit
};

class RZUnitTable {
 public:
  // The unit written as `text` ("cuillères à soupe", "Tbsp", "kg", "gousses"); nothing
  // when `text` names no unit of the table.
  static std::optional<RZUnit> Find(std::string_view text);
  // The unit of `text`: the table's, else a unit of its own named as written.
  static RZUnit Resolve(std::string_view text);
  // The unit of the table with that shown name ("kg"); nothing for a name it does not show.
  static std::optional<RZUnit> ByName(std::string_view name);
  // The key under which units that add up are gathered: the dimension for known units,
  // the lower-case singular name for others.
  static std::string SumKey(const RZUnit& unit);
};
