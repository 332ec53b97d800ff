#pragma once
// The keyboard in an open pop-up menu. Up and Down move the highlight over the items that
// can be chosen (separators and disabled items are passed over, the ends wrap); Right or
// Return on a sub-menu opens it with its first item highlighted; Left or Escape closes the
// innermost sub-menu; Return chooses the highlighted command; Escape in the outermost menu
// dismisses it; a mnemonic letter chooses (or opens) its item, or, when several items share
// it, highlights the next of them.
//
// In a pop-up that a menu bar opened, Left in the outermost menu, and Right on an item that
// is no sub-menu, leave it for the neighbouring title of the bar; the bar may also have it
// left for a title the mouse went to (LeaveForTitle).
#include <vector>

class AFXModal;
class CMenu;

class AFXMenuNavigator {
 public:
  enum class Leave { kStay, kPrevious, kNext, kTitle };

  // `modal` is the pop-up's loop: it ends with the command chosen, or 0.
  AFXMenuNavigator(CMenu& menu, AFXModal& modal, bool inMenuBar);

  // Highlights the first item that can be chosen, as a menu opened from the keyboard shows.
  void HighlightFirst();
  // A key pressed while the menu is open; false when the menu has no use for it.
  bool OnKeyDown(unsigned vk);
  // A character typed while the menu is open: a mnemonic. False when no item has it.
  bool OnChar(char32_t codePoint);

  // The highlighted item of each open menu, the outermost first (-1: none); a sub-menu is
  // open under the highlighted item of each level but the last.
  std::vector<int> GetHighlights() const;
  // Closes the pop-up for title `title` of its menu bar.
  void LeaveForTitle(int title);
  // Whether the person left the pop-up for another title of the bar, and for which one
  // (kTitle: GetLeaveTitle).
  Leave GetLeave() const { return leave_; }
  int GetLeaveTitle() const { return leaveTitle_; }

 private:
  struct Level {
    CMenu* menu;
    int highlight;
  };

  Level& Innermost() { return levels_.back(); }
  // The next item that can be chosen after `from` in `step` direction, wrapping; -1 when none.
  static int NextSelectable(const CMenu& menu, int from, int step);
  // Chooses the highlighted item of the innermost menu: opens a sub-menu, ends with a command.
  void Activate();
  void LeaveFor(Leave leave);

  AFXModal& modal_;
  bool inMenuBar_;
  std::vector<Level> levels_;
  Leave leave_ = Leave::kStay;
  int leaveTitle_ = -1;
};
