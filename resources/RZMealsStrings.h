#pragma once
// The ids of the plug-in's string table (9001 to 9086).
inline constexpr unsigned kStrSaveMenuAs = 9084;  // "Enregistrer menu sous"
