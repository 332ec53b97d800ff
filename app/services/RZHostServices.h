#pragma once
// The services the host program offers the plug-in, by verb and by the kind of subject:
// shopping list, favourites, nutrition and cost analysis, page design and publishing, and
// the calendar's export, and opening a recipe.
class RZObjectFactory;

class RZHostServices {
 public:
  static void Register(RZObjectFactory& factory);
};
