#pragma once
// The host's own resource module, always last in the chain: the window framework's texts
// (below), to which the host program adds its strings (50000 and up).
#include "host/ui/resources/RZResourceModule.h"

// Texts of the window framework.
constexpr unsigned kStrParseInt = 61700;        // "Veuillez entrer un nombre entier."
constexpr unsigned kStrParseReal = 61701;       // "Veuillez entrer un nombre."
constexpr unsigned kStrParseMaxChars = 61702;   // "... plus de %d caractères."
constexpr unsigned kStrButtonOK = 61710;
constexpr unsigned kStrButtonCancel = 61711;
constexpr unsigned kStrButtonYes = 61712;
constexpr unsigned kStrButtonNo = 61713;
constexpr unsigned kStrUndoCellTyping = 61720;  // the label of an editor's move between cells

class RZHostResources {
 public:
  static RZResourceModule& GetModule();
};
