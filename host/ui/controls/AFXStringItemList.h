#pragma once
// The texts behind a list box or a combo box, kept in the order they are added (the
// framework's lists are unsorted), with at most one of them selected. The controls draw
// it and tell their parents of changes; the list keeps the texts and the selection in step.
#include <string>
#include <vector>

class AFXStringItemList {
 public:
  // What the operations answer for an index that is not there (LB_ERR, CB_ERR).
  static constexpr int kError = -1;

  int GetCount() const { return static_cast<int>(items_.size()); }
  // Inserts at `index` (-1: at the end); the new item's index, or kError past the end. A
  // selected item stays selected.
  int Insert(int index, const std::string& text);
  // The number of items left, or kError. Deleting the selected item leaves none selected.
  int Delete(int index);
  void Clear();

  // The item's text, or an empty text for no such item.
  std::string GetText(int index) const;
  // The first item after `start` (-1 or any index outside the list: from the first),
  // wrapping around, whose text begins with `text`, or with `whole` is `text`, ignoring
  // the case of ASCII letters; kError when none does.
  int Find(int start, const std::string& text, bool whole) const;

  // The selected item, or -1.
  int GetSelection() const { return selection_; }
  // -1 removes the selection; an index outside the list removes it too and gives kError.
  int Select(int index);

 private:
  std::vector<std::string> items_;
  int selection_ = -1;
};
