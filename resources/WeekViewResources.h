#pragma once
// The meal-plan editor's dialog template (9105) and its control ids.
class RZResourceModule;

inline constexpr unsigned kWeekViewDialog = 9105;
inline constexpr unsigned kWeekViewTitleLabel = 9235;
inline constexpr unsigned kWeekViewTitle = 9217;
inline constexpr unsigned kWeekViewQuantityButton = 9234;
inline constexpr unsigned kWeekViewTimeLabel = 9265;
inline constexpr unsigned kWeekViewKindLabel = 9266;
inline constexpr unsigned kWeekViewItemLabel = 9267;
inline constexpr unsigned kWeekViewServingsLabel = 9269;

void AddWeekViewResources(RZResourceModule& module);
