/*
 * Builds the name by which messages point at a scenario's target: the control id when it is not
 * zero, else the table rank, else the quoted text, followed by the place inside it.
 */
#include "app/script/RZScriptStep.h"

std::string RZScriptTarget::Describe() const {
  std::string described = controlId != 0   ? std::to_string(controlId)
                          : tableRank != 0 ? "table " + std::to_string(tableRank)
                                           : "\"" + controlText + "\"";
  switch (place) {
    case Place::kWhole: break;
    case Place::kCell: described += " cell " + std::to_string(row) + " " + std::to_string(col); break;
    case Place::kDay: described += " day " + std::to_string(row); break;
    case Place::kRow: described += " row " + std::to_string(row); break;
    case Place::kRowText: described += " row \"" + rowText + "\""; break;
  }
  return described;
}
