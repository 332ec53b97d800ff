#pragma once
// What an ingredient of the host's ingredient list costs, as a person gives it (on the
// command line or in the price dialog): a price in euros ("2,40", "2.40 €") for a quantity
// ("kg", "500 g", "6" pieces, "1 botte"; one piece when none is given). The cost analysis
// prices ingredient lines from it, converting within a unit's dimension.
#include <cstddef>
#include <string>
#include <string_view>

#include "host/rtc/RTCStatus.h"

struct RZIngredientPrice {
  // The longest ingredient name kept, in characters.
  static constexpr std::size_t kMaxNameChars = 200;

  double euros = 0;
  double amount = 1;
  std::string unit;  // empty: pieces

  // Reads a price and a quantity as a person writes them; the reason, in French, when one
  // of them is not one.
  static RTCStatus Read(std::string_view euros, std::string_view quantity, RZIngredientPrice& price);
  // Why `name` cannot name an ingredient (empty, too long); OK when it can.
  static RTCStatus CheckName(std::string_view name);

  // "2,40 € pour 1 kg", "1,20 € la pièce", "3 € pour 6 pièces".
  std::string Describe() const;

  // Gives the ingredient `name` of the host's ingredient list this price, adding the
  // ingredient (and the list) when there is none yet, and commits the list.
  RTCStatus Store(const std::string& name) const;
};
