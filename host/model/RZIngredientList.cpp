/*
 * Keeps the known ingredients as positional entries and finds one by name. Find walks the entries
 * in order and compares descriptions in normalized form, so the stored spelling is never altered.
 */
#include "host/model/RZIngredientList.h"

#include <algorithm>
#include <cctype>

#include "host/model/RZTags.h"

namespace {

// Lower-cased ASCII letters, blanks trimmed at both ends; other bytes kept as they are.
std::string Normalized(const std::string& text) {
  // Taking the byte as unsigned keeps accented UTF-8 bytes from reaching isspace as negative
  // values, which is undefined.
  const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
  std::string out;
  // For a text of blanks only, first is the end and last the beginning; the < test then yields ""
  // where != would run past the end.
  for (auto it = first; it < last; ++it) {
    const auto c = static_cast<unsigned char>(*it);
    out.push_back(c < 0x80 ? static_cast<char>(std::tolower(c)) : *it);
  }
  return out;
}

}  // namespace

RZIngredientList::RZIngredientList() : RZRTCObject(kIngrList) {}

int RZIngredientList::GetItemCount() const { return CountEntries(kIngrItem); }

AFXPtrLock<RZIngredientItem> RZIngredientList::GetItem(int i) { return GetChild<RZIngredientItem>(kIngrItem, i); }

AFXPtrLock<RZIngredientItem> RZIngredientList::AddItem(const std::string& description) {
  AFXPtrLock<RZIngredientItem> item = GetItem(InsertEntry(kIngrItem, -1));
  item->SetDescription(description);
  return item;
}

AFXPtrLock<RZIngredientItem> RZIngredientList::Find(const std::string& name) {
  const std::string wanted = Normalized(name);
  for (int i = 0; i < GetItemCount(); ++i) {
    AFXPtrLock<RZIngredientItem> item = GetItem(i);
    if (Normalized(item->GetDescription()) == wanted) {
      return item;
    }
  }
  return nullptr;
}
