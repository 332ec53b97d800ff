/*
 * Turns the texts a person gives for a price into numbers and a unit, words them back in French,
 * and writes them to the ingredient list. Read takes the price first and then the quantity; Store
 * checks the name, opens or creates the list, finds or adds the entry, sets its price and commits.
 * A step that fails ends the work with a status holding a French reason.
 */
#include "app/services/RZIngredientPrice.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "app/services/RZIngredientLine.h"
#include "app/services/RZShoppingList.h"
#include "app/services/RZTextFolding.h"
#include "host/model/RZIngredientResolver.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/text/RZText.h"

namespace {

// No ingredient costs a million euros: a figure beyond is a typing slip.
constexpr double kMostEuros = 1e6;

// A decimal number written with "," or "."; nothing for any other text.
std::optional<double> ReadDecimal(std::string text) {
  // std::from_chars takes only "." as the decimal point, whatever the locale, so "2,40" has to
  // become "2.40" first.
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  // from_chars stops without an error at the first character it cannot use, so "2.40x" is refused
  // only by the test on stop. It also reads "inf" and "nan" as values, which isfinite turns away.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

RTCStatus RZIngredientPrice::Read(std::string_view euros, std::string_view quantity, RZIngredientPrice& price) {
  std::string figure = RZTrimText(euros);
  // The euro sign is three bytes in UTF-8 and is compared as such. One sign at the end is dropped
  // and the rest trimmed again, so "2.40 €" leaves "2.40".
  if (const std::string sign = "\xE2\x82\xAC"; figure.size() >= sign.size() &&
                                               figure.compare(figure.size() - sign.size(), sign.size(), sign) == 0) {
    figure = RZTrimText(std::string_view(figure).substr(0, figure.size() - sign.size()));
  }
  const std::optional<double> value = ReadDecimal(figure);
  // Zero is a valid price; a negative one is not, nor is kMostEuros itself.
  if (!value || *value < 0 || *value >= kMostEuros) {
    return RTCStatus::Error("prix incorrect : " + std::string(euros) + " (attendu un montant en euros, comme 2,40)");
  }
  // Filled apart and copied to price at the very end, so a refusal leaves the caller's value as it
  // was. With no quantity, its defaults stand: one piece.
  RZIngredientPrice read;
  read.euros = *value;
  const std::string written = RZTrimText(quantity);
  if (!written.empty()) {
    // "kg" alone is one kilogram.
    RZIngredientLine line = RZIngredientLine::Parse(written);
    if (!line.amount) line = RZIngredientLine::Parse("1 " + written);
    const std::string name = RZTrimText(line.name);
    // What follows the amount is its unit: one of the table's, or one of its own ("botte").
    const bool oneUnit = line.unit.empty() || name.empty();
    // A unit with a name after it, as in "500 g farine", is refused because a price has room for
    // the unit alone. The amount must be above zero since the cost analysis divides by it.
    if (!line.amount || !std::isfinite(*line.amount) || *line.amount <= 0 || !oneUnit) {
      return RTCStatus::Error("quantité incorrecte : " + written + " (attendu par exemple « kg », « 500 g » ou « 6 »)");
    }
    read.amount = *line.amount;
    read.unit = line.unit.empty() ? name : line.unit;
  }
  price = read;
  return RTCStatus::OK();
}

RTCStatus RZIngredientPrice::CheckName(std::string_view name) {
  const std::string trimmed = RZTrimText(name);
  if (trimmed.empty()) return RTCStatus::Error("quel ingrédient ?");
  if (RZCharCount(trimmed) > kMaxNameChars) {
    return RTCStatus::Error("nom d'ingrédient trop long (au plus " + std::to_string(kMaxNameChars) + " caractères)");
  }
  return RTCStatus::OK();
}

std::string RZIngredientPrice::Describe() const {
  const std::string cost = RZFormatAmount(euros) + " \xE2\x82\xAC";
  if (unit.empty()) {
    return amount == 1 ? cost + " la pièce" : cost + " pour " + RZFormatAmount(amount) + " pièces";
  }
  return cost + " pour " + RZFormatAmount(amount) + " " + unit;
}

RTCStatus RZIngredientPrice::Store(const std::string& name) const {
  if (RTCStatus status = CheckName(name); !status.ok()) return status;
  const std::string trimmed = RZTrimText(name);
  AFXPtrLock<RZIngredientList> list = RZIngredientResolver::GetIngredientList();
  if (!list) {
    AFXPtrLock<RZRTCObject> made =
        RZObjectFactory::Instance().CreateDoc(kIngrList, RZIngredientResolver::kIngredientListName, "Ingrédients",
                                              RZWorldMap::Instance().GetFileDefaultCollectionId(kIngrList));
    // A creation that failed, or an object of another type, leaves list null, and the test below
    // reports it.
    list = dynamic_cast<RZIngredientList*>(made.Get());
  }
  if (!list) return RTCStatus::Error("la liste des ingrédients n'a pas pu être ouverte");
  AFXPtrLock<RZIngredientItem> ingredient = list->Find(trimmed);
  // An entry is added only when Find has none under the trimmed name, so pricing a name again goes
  // to the same entry.
  if (!ingredient) ingredient = list->AddItem(trimmed);
  ingredient->SetPrice(euros, amount, unit);
  if (list->Commit(0) != 1) {
    // Nothing half-done stays in the open list: it goes back to what the store holds.
    list->Revert();
    return RTCStatus::Error("le prix n'a pas pu être enregistré");
  }
  return RTCStatus::OK();
}
