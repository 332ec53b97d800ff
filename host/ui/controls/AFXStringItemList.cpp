/*
 * Keeps the selected index pointing at the same text while items come and go, and searches the
 * texts in a circle.
 */
#include "host/ui/controls/AFXStringItemList.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameNoCase(char a, char b) {
  // The casts matter: tolower is undefined for negative char values other than EOF.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

bool Matches(const std::string& item, const std::string& text, bool whole) {
  // The size test also keeps std::equal from reading past the end of a shorter item.
  if (item.size() < text.size() || (whole && item.size() != text.size())) return false;
  return std::equal(text.begin(), text.end(), item.begin(), SameNoCase);
}

}  // namespace

int AFXStringItemList::Insert(int index, const std::string& text) {
  if (index > GetCount()) return kError;
  if (index < 0) index = GetCount();
  items_.insert(items_.begin() + index, text);
  // With item 2 selected, inserting at 1 or 2 moves the selection to 3. No selection (-1) is below
  // any index here and stays.
  if (selection_ >= index) ++selection_;
  return index;
}

int AFXStringItemList::Delete(int index) {
  if (index < 0 || index >= GetCount()) return kError;
  items_.erase(items_.begin() + index);
  if (selection_ == index) {
    selection_ = -1;
  } else if (selection_ > index) {
    --selection_;
  }
  return GetCount();
}

void AFXStringItemList::Clear() {
  items_.clear();
  selection_ = -1;
}

std::string AFXStringItemList::GetText(int index) const {
  return index >= 0 && index < GetCount() ? items_[static_cast<std::size_t>(index)] : std::string();
}

int AFXStringItemList::Find(int start, const std::string& text, bool whole) const {
  const int n = GetCount();
  if (start < -1 || start >= n) start = -1;
  for (int k = 1; k <= n; ++k) {
    // With three items and start 2 the order is 0, 1, 2, so the start item is tried last. An empty
    // list never gets to the division.
    const int i = (start + k) % n;
    if (Matches(items_[static_cast<std::size_t>(i)], text, whole)) return i;
  }
  return kError;
}

int AFXStringItemList::Select(int index) {
  if (index < -1 || index >= GetCount()) {
    selection_ = -1;
    return kError;
  }
  selection_ = index;
  return index;
}
