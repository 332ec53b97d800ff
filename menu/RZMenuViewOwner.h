#pragma once
// What the menu editor and the meal-plan editor need of the Meals window that holds them:
// its state flags, which an editor sets and clears around saving, and the news of saved and
// renamed menus and saved plans, which the window shows in its lists.
#include <string>

class RZMenuViewOwner {
 public:
  // Set while the window itself asks the editor to validate: a save then leaves the menu
  // list alone.
  static constexpr unsigned kValidating = 0x80000000;

  virtual ~RZMenuViewOwner() = default;

  virtual unsigned GetStateFlags() const = 0;
  virtual void SetStateFlags(unsigned flags) = 0;
  // A menu of this title was saved.
  virtual void MenuSaved(const std::string& title) = 0;
  // The stored menu `oldName` is now called `newTitle`.
  virtual void MenuRenamed(const std::string& newTitle, const std::string& oldName) = 0;
  // A meal plan of this title was saved (by the meal-plan editor, which has the same owner);
  // a window without a plan list has nothing to do.
  virtual void PlanSaved(const std::string& /*title*/) {}
};
