#pragma once
// The sample menu that `meals render menu-editor` and `meals render meals` show: a Sunday dinner for six with a
// subtitle, ingredient lines, a recipe line, a text line, notes and a picture, and the
// recipe document its recipe line refers to. Both are made, and committed, in the store the
// object factory uses.
#include "host/rtc/RTCStatus.h"

// The menu's title, which is also its document's name.
inline constexpr const char* kSampleMenuTitle = "Dîner du dimanche";

// Requires: the object factory has a store and the plug-in's strings are in the resource
// chain (the course's name is cut from string 9012). Fails when a document of the sample's
// names exists already or cannot be stored.
RTCStatus CreateSampleMenu();

// The sample menu and two smaller ones (a brunch and a picnic lunch of text lines), as the
// Meals window's list of menus shows them. Requires and fails as CreateSampleMenu.
RTCStatus CreateSampleMenus();
