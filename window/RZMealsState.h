#pragma once
// What the Meals window leaves for the next one: the mini calendar's dates and selected
// cell, what the large area showed, the selected rows and tab, and the display flags. It is
// kept by the object factory under "ZodeDuzedid" for the host's main window.
#include <cstdint>

#include "host/model/AFXState.h"
#include "host/ui/grid/AFXCell.h"

class RZMealsState : public AFXState {
 public:
  static constexpr const char* kKey = "ZodeDuzedid";
  // The name the host's main window keeps its states under.
  static constexpr const char* kMainWindow = "main";

  // The current date is the time of construction; nothing is selected.
  RZMealsState();

  void WriteTo(RTCPropertyList& list) const override;
  bool ReadFrom(const RTCPropertyList& list) override;

  long firstDate = 0;      // the mini calendar's display date plus seven days
  long currentDate = 0;    // the mini calendar's date
  AFXCell selectedCell;    // the cell of currentDate, when daySelected
  int daySelected = 0;
  int displayMode = 0;     // 1 menu, 2 meal plan or calendar week, 3 calendar month
  int menuIndex = -1;      // selected rows of the lists (-1: none)
  int planIndex = -1;
  int tabIndex = 0;        // 0 "Menus", 1 "Planning"
  std::uint32_t flags = 0;
};
