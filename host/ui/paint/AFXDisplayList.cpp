#include "host/ui/paint/AFXDisplayList.h"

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
