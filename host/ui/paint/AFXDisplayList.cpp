#include "host/ui/paint/AFXDisplayList.h"

namespace {

// The emptied storage of a list that went, kept for the next list this thread paints. A paint
// records hundreds of operations: recorded into a new block, they would be moved at each
// doubling, and the block, freed after each paint, may go back to the system and be faulted
// in again at the next. Storage beyond the cap is not kept, so that one huge paint does not
// hold its memory for good.
constexpr std::size_t kSpareCap = 8192;  // operations

// Set when the thread's spare has been destroyed, as the thread ends: lists that go later (a
// static painter's, as the program ends) free their storage as usual. Trivially destructible,
// so it can still be read then.
thread_local bool spareGone = false;

struct SpareStorage {
  SpareStorage() = default;
  SpareStorage(const SpareStorage&) = delete;
  SpareStorage& operator=(const SpareStorage&) = delete;
  ~SpareStorage() { spareGone = true; }
  std::vector<AFXDisplayOp> ops;
};

// The thread's spare; null once it has gone.
std::vector<AFXDisplayOp>* Spare() {
  if (spareGone) return nullptr;
  thread_local SpareStorage spare;
  return &spare.ops;
}

}  // namespace

AFXDisplayList& AFXDisplayList::operator=(AFXDisplayList&& other) noexcept {
  if (this != &other) {
    Release();
    ops_ = std::move(other.ops_);
  }
  return *this;
}

AFXDisplayList::~AFXDisplayList() { Release(); }

void AFXDisplayList::TakeSpare() {
  if (std::vector<AFXDisplayOp>* spare = Spare()) ops_.swap(*spare);
}

void AFXDisplayList::Release() noexcept {
  ops_.clear();
  std::vector<AFXDisplayOp>* spare = Spare();
  if (spare != nullptr && ops_.capacity() > spare->capacity() && ops_.capacity() <= kSpareCap) ops_.swap(*spare);
  ops_ = std::vector<AFXDisplayOp>();
}

std::vector<const AFXDisplayOp*> AFXDisplayList::FindTexts(std::string_view text) const& {
  std::vector<const AFXDisplayOp*> found;
  for (const AFXDisplayOp& op : ops_) {
    if (op.kind == AFXOpKind::kText && op.text == text) found.push_back(&op);
  }
  return found;
}

const AFXDisplayOp* AFXDisplayList::FindText(std::string_view text) const& {
  for (const AFXDisplayOp& op : ops_) {
    if (op.kind == AFXOpKind::kText && op.text == text) return &op;
  }
  return nullptr;
}

bool AFXDisplayList::HasText(std::string_view text, COLORREF color, const CRect& within) const {
  for (const AFXDisplayOp* op : FindTexts(text)) {
    const CRect& r = op->rect;
    if (op->color == AFXResolveColor(color) && r.left >= within.left && r.top >= within.top &&
        r.right <= within.right && r.bottom <= within.bottom) {
      return true;
    }
  }
  return false;
}

std::vector<const AFXDisplayOp*> AFXDisplayList::FindFills(COLORREF color) const& {
  std::vector<const AFXDisplayOp*> found;
  for (const AFXDisplayOp& op : ops_) {
    if (op.kind == AFXOpKind::kFill && !op.pattern && op.color == AFXResolveColor(color)) found.push_back(&op);
  }
  return found;
}

std::string AFXDisplayList::DescribeTexts() const {
  std::string all;
  for (const AFXDisplayOp& op : ops_) {
    if (op.kind == AFXOpKind::kText) all += op.text + "\n";
  }
  return all;
}
