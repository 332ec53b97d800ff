#pragma once
// The meal-plan editor's dialog template (9105), its control ids, and the two pictures beside
// its column captions with their tooltip tools.
class RZResourceModule;

inline constexpr unsigned kWeekViewDialog = 9105;
inline constexpr unsigned kWeekViewTitleLabel = 9235;
inline constexpr unsigned kWeekViewTitle = 9217;
inline constexpr unsigned kWeekViewQuantityButton = 9234;
inline constexpr unsigned kWeekViewTimeLabel = 9265;
inline constexpr unsigned kWeekViewKindLabel = 9266;
inline constexpr unsigned kWeekViewItemLabel = 9267;
inline constexpr unsigned kWeekViewServingsLabel = 9269;

// The pictures (drawn by resources/make_table_icons.py), their tools and the tools' texts
// (host strings).
inline constexpr unsigned kWeekViewLinesPicture = 10618;
inline constexpr unsigned kWeekViewServingsPicture = 10619;
inline constexpr unsigned kWeekViewLinesTool = 9525;
inline constexpr unsigned kWeekViewServingsTool = 9526;
inline constexpr unsigned kStrWeekViewLinesTip = 10025;
inline constexpr unsigned kStrWeekViewServingsTip = 10026;

void AddWeekViewResources(RZResourceModule& module);
void AddWeekViewPictures(RZResourceModule& module);
