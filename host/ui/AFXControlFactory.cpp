#include "host/ui/AFXControlFactory.h"

#include <map>

#include "host/ui/CWnd.h"

namespace {
// A function-local registry, so that control libraries may register from their static
// initialisers whatever the order of initialisation.
std::map<std::string, AFXControlFactory::Maker>& Makers() {
  static std::map<std::string, AFXControlFactory::Maker> makers;
  return makers;
}
}  // namespace

void AFXControlFactory::Register(const std::string& className, Maker maker) {
  Makers()[className] = std::move(maker);
}

void AFXControlFactory::Unregister(const std::string& className) { Makers().erase(className); }

bool AFXControlFactory::IsRegistered(const std::string& className) { return Makers().count(className) != 0; }

std::unique_ptr<CWnd> AFXControlFactory::Create(const std::string& className) {
  auto it = Makers().find(className);
  if (it != Makers().end()) {
    if (std::unique_ptr<CWnd> control = it->second()) {
      return control;
    }
  }
  return std::make_unique<CWnd>();
}
