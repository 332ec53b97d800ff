#pragma once
// The record that the host's add-to dialog (RZAddToDlg) reads and fills. A window that
// offers "add to" keeps one across its commands, so the dialog remembers what was chosen.
#include <cstddef>
#include <cstdint>

#include "host/rtc/RTCTag.h"

// The destinations of the add-to dialog.
enum RZAddToChoice : int {
  kAddToShoppingList = 0,
  kAddToFavourites = 1,
  kAddToMenu = 2,  // the recipes of the object go into a menu of the meal planner
};

struct RZAddToParameters {
  // Filled when the dialog is confirmed: the destination chosen, whether a new shopping
  // list was asked for, and the kind of object that was added.
  std::int32_t lastChoice = -1;
  std::int32_t lastNewList = 0;
  RTCTag lastKind = 0;
  // Destinations the dialog does not offer, one bit per choice (1 << choice). The meal
  // planner sets 4 before each of its add-to commands: from inside it, adding to one of its
  // own menus is not offered.
  std::int32_t disabledChoices = 0;
};

static_assert(offsetof(RZAddToParameters, disabledChoices) == 12, "the fourth 32-bit field");

// What the meal planner puts in the fourth field.
inline constexpr std::int32_t kAddToMealsDisabledChoices = 1 << kAddToMenu;
