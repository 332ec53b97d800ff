/*
 * Turns keys and characters into highlight moves, sub-menu changes or the end of the pop-up's
 * modal loop. Open menus form a stack of levels whose last entry receives the input; opening a
 * sub-menu pushes a level and closing one pops it. A chosen command ends the modal with its id.
 * Dismissing and leaving for another title both end it with 0, and GetLeave tells them apart.
 */
#include "host/ui/AFXMenuNavigator.h"

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXModal.h"
#include "host/ui/CMenu.h"

namespace {

bool IsSelectable(const CMenu& menu, int index) {
  const CMenu::Item* item = menu.GetItem(static_cast<unsigned>(index));
  if (item == nullptr || (item->flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) != 0) {
    return false;
  }
  // An item with id 0 and no sub-menu cannot be chosen, as ending the modal with 0 means that no
  // command was picked.
  return item->popup != nullptr || item->id != 0;
}

}  // namespace

// The outermost level is there from the start and is not popped, so Innermost() has an entry to
// return.
AFXMenuNavigator::AFXMenuNavigator(CMenu& menu, AFXModal& modal, bool inMenuBar)
    : modal_(modal), inMenuBar_(inMenuBar), levels_{{&menu, -1}} {}

void AFXMenuNavigator::HighlightFirst() { Innermost().highlight = NextSelectable(*Innermost().menu, -1, 1); }

int AFXMenuNavigator::NextSelectable(const CMenu& menu, int from, int step) {
  const int count = static_cast<int>(menu.GetMenuItemCount());
  if (count == 0) {
    return -1;
  }
  // From "none", Down starts at the top and Up at the bottom.
  int index = from < 0 ? (step > 0 ? -1 : count) : from;
  for (int tried = 0; tried < count; ++tried) {
    // Adding count keeps the remainder non-negative: with 5 items, Up from 0 gives -1 % 5 = -1,
    // then 4. After count steps the search is back at its start, so a lone selectable item keeps
    // its highlight.
    index = ((index + step) % count + count) % count;
    if (IsSelectable(menu, index)) {
      return index;
    }
  }
  return -1;
}

bool AFXMenuNavigator::OnKeyDown(unsigned vk) {
  // Once the modal has ended, further keys are refused so that they cannot replace its result.
  if (modal_.IsEnded()) {
    return false;
  }
  Level& level = Innermost();
  const CMenu::Item* highlighted = level.highlight >= 0 ? level.menu->GetItem(static_cast<unsigned>(level.highlight)) : nullptr;
  switch (vk) {
    case VK_DOWN:
    case VK_UP:
      level.highlight = NextSelectable(*level.menu, level.highlight, vk == VK_DOWN ? 1 : -1);
      return true;
    case VK_RETURN:
      Activate();
      return true;
    case VK_RIGHT:
      if (highlighted != nullptr && highlighted->popup != nullptr) {
        Activate();
      } else if (inMenuBar_) {
        LeaveFor(Leave::kNext);
      }
      return true;
    case VK_LEFT:
      if (levels_.size() > 1) {
        levels_.pop_back();
      } else if (inMenuBar_) {
        LeaveFor(Leave::kPrevious);
      }
      return true;
    case VK_ESCAPE:
      if (levels_.size() > 1) {
        levels_.pop_back();
      } else {
        modal_.End(0);
      }
      return true;
    default:
      return false;
  }
}

bool AFXMenuNavigator::OnChar(char32_t codePoint) {
  if (modal_.IsEnded()) {
    return false;
  }
  Level& level = Innermost();
  const char32_t wanted = CMenu::FoldMnemonic(codePoint);
  std::vector<int> matches;
  for (unsigned i = 0; i < level.menu->GetMenuItemCount(); ++i) {
    if (IsSelectable(*level.menu, static_cast<int>(i)) && CMenu::GetMnemonic(level.menu->GetItem(i)->text) == wanted) {
      matches.push_back(static_cast<int>(i));
    }
  }
  if (matches.empty()) {
    return false;
  }
  if (matches.size() == 1) {
    level.highlight = matches.front();
    Activate();
    return true;
  }
  // Several items share the letter: each press goes on to the next of them.
  int next = matches.front();
  // Matches are in ascending order. With matches 1, 4 and 6, a highlight at 4 goes to 6; at 6
  // nothing is greater, so `next` stays at 1.
  for (int match : matches) {
    if (match > level.highlight) {
      next = match;
      break;
    }
  }
  level.highlight = next;
  return true;
}

void AFXMenuNavigator::Activate() {
  Level& level = Innermost();
  if (level.highlight < 0 || !IsSelectable(*level.menu, level.highlight)) {
    return;
  }
  const CMenu::Item* item = level.menu->GetItem(static_cast<unsigned>(level.highlight));
  if (item->popup != nullptr) {
    // Growing the vector may move its levels, so `level` must not be used after this;
    // HighlightFirst then works on the sub-menu just pushed.
    levels_.push_back({item->popup.get(), -1});
    HighlightFirst();
    return;
  }
  modal_.End(static_cast<int>(item->id));
}

void AFXMenuNavigator::LeaveForTitle(int title) {
  if (!inMenuBar_ || modal_.IsEnded()) {
    return;
  }
  leaveTitle_ = title;
  LeaveFor(Leave::kTitle);
}

void AFXMenuNavigator::LeaveFor(Leave leave) {
  // Recorded before the modal ends, so the reason is in place when the loop's caller sees the
  // result 0.
  leave_ = leave;
  modal_.End(0);
}

std::vector<int> AFXMenuNavigator::GetHighlights() const {
  std::vector<int> highlights;
  for (const Level& level : levels_) {
    highlights.push_back(level.highlight);
  }
  return highlights;
}
