/*
 * Builds the host's module on the first GetModule call, so a static initialiser in another source
 * file, such as the one adding the host strings, can use it whatever the order.
 */
#include "host/ui/resources/RZHostResources.h"

RZResourceModule& RZHostResources::GetModule() {
  static RZResourceModule module = [] {
    RZResourceModule m("host");
    m.AddString(kStrParseInt, "Veuillez entrer un nombre entier.");
    m.AddString(kStrParseReal, "Veuillez entrer un nombre.");
    m.AddString(kStrParseMaxChars, "Veuillez ne pas entrer plus de %d caractères.");
    m.AddString(kStrButtonOK, "OK");
    m.AddString(kStrButtonCancel, "Annuler");
    m.AddString(kStrButtonYes, "Oui");
    m.AddString(kStrButtonNo, "Non");
    m.AddString(kStrUndoCellTyping, "Saisie");
    return m;
  }();
  return module;
}
