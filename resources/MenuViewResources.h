#pragma once
// The menu editor's dialog template (9102) and its control ids.
class RZResourceModule;

inline constexpr unsigned kMenuViewDialog = 9102;
inline constexpr unsigned kMenuViewNotes = 9241;
inline constexpr unsigned kMenuViewTitleLabel = 9229;
inline constexpr unsigned kMenuViewNotesLabel = 9267;
inline constexpr unsigned kMenuViewCourseLabel = 9222;
inline constexpr unsigned kMenuViewTitle = 9217;
inline constexpr unsigned kMenuViewCourse = 9224;
inline constexpr unsigned kMenuViewQuantitiesLabel = 9230;
inline constexpr unsigned kMenuViewServings = 9218;
inline constexpr unsigned kMenuViewQuantityButton = 9219;
inline constexpr unsigned kMenuViewPicture = 9220;

void AddMenuViewResources(RZResourceModule& module);
