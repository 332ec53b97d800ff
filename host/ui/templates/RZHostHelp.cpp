/*
 * Keeps the latest help request and a running count in one process-wide object.
 */
#include "host/ui/templates/RZHostHelp.h"

RZHostHelp& RZHostHelp::Instance() {
  static RZHostHelp help;
  return help;
}

void RZHostHelp::Record(const std::string& page) {
  lastPage_ = page;
  ++count_;
}

void RZHostHelp::Reset() {
  lastPage_.clear();
  count_ = 0;
}
