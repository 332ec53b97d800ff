#pragma once
// What a device context painted, in order: the oracle of drawing tests and the input of the
// renderers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/ui/paint/AFXDisplayOp.h"

class AFXDisplayList {
 public:
  AFXDisplayList() = default;
  AFXDisplayList(const AFXDisplayList&) = default;
  AFXDisplayList(AFXDisplayList&&) noexcept = default;
  AFXDisplayList& operator=(const AFXDisplayList&) = default;
  AFXDisplayList& operator=(AFXDisplayList&& other) noexcept;
  ~AFXDisplayList();

  void Add(AFXDisplayOp op) { Storage().push_back(std::move(op)); }
  // A new operation at the end, as default-constructed, to be filled in where it lies.
  AFXDisplayOp& AddNew() { return Storage().emplace_back(); }
  void Clear() { ops_.clear(); }

  // The lookups hand out pointers into the list, so they are refused on a temporary list.
  const std::vector<AFXDisplayOp>& Ops() const& { return ops_; }
  const std::vector<AFXDisplayOp>& Ops() const&& = delete;
  std::size_t Size() const { return ops_.size(); }
  bool Empty() const { return ops_.empty(); }

  // The text operations that drew exactly `text`, in painting order.
  std::vector<const AFXDisplayOp*> FindTexts(std::string_view text) const&;
  std::vector<const AFXDisplayOp*> FindTexts(std::string_view text) const&& = delete;
  // The first text operation that drew `text`, or null.
  const AFXDisplayOp* FindText(std::string_view text) const&;
  const AFXDisplayOp* FindText(std::string_view text) const&& = delete;
  // Whether `text` was drawn in `color` with its line box inside `within`.
  bool HasText(std::string_view text, COLORREF color, const CRect& within) const;
  // The fills of `color` (resolved), in painting order.
  std::vector<const AFXDisplayOp*> FindFills(COLORREF color) const&;
  std::vector<const AFXDisplayOp*> FindFills(COLORREF color) const&& = delete;
  // The concatenation of every text drawn, each followed by a line feed (for messages).
  std::string DescribeTexts() const;

 private:
  // The operations, in storage taken from the spare when the list starts.
  std::vector<AFXDisplayOp>& Storage() {
    if (ops_.capacity() == 0) TakeSpare();
    return ops_;
  }
  void TakeSpare();
  // Empties the list and keeps its storage as the spare when it is the larger.
  void Release() noexcept;

  std::vector<AFXDisplayOp> ops_;
};
