#pragma once
// The menu editor's dialog template (9102), its control ids, and its picture menu (9111)
// with the commands of that menu.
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
inline constexpr unsigned kMenuViewPictureButton = 9223;

inline constexpr unsigned kMenuViewPictureMenu = 9111;
inline constexpr unsigned kCmdInsertMedia = 9466;
inline constexpr unsigned kCmdCutPicture = 9467;
inline constexpr unsigned kCmdCopyPicture = 9468;
inline constexpr unsigned kCmdPastePicture = 9469;
inline constexpr unsigned kCmdDeleteMedia = 9470;
// The delete command's text over a picture, and over a video.
inline constexpr const char* kTextDeletePicture = "&Supprimer";
inline constexpr const char* kTextDeleteVideo = "&Effacer";

// Pasting into the picture area found no picture that could be read.
inline constexpr unsigned kStrNoPictureToPaste = 9085;
// A file dropped on the picture area is no picture that could be read.
inline constexpr unsigned kStrDroppedNoPicture = 9087;

void AddMenuViewResources(RZResourceModule& module);
