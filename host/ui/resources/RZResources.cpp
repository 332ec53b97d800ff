/*
 * Looks resources up across an ordered list of modules, where the first one holding the key wins.
 * The Find methods hand Search a lookup for their kind of resource, and LoadString builds on
 * FindString. Modules are kept as bare pointers, so each must outlive its place in the list, and a
 * found resource stays owned by its module.
 */
#include "host/ui/resources/RZResources.h"

#include <algorithm>

#include "host/ui/resources/RZHostResources.h"

namespace {
// T must be named by the caller, as no argument reveals it; a null from lookup passes the search
// on to the next module.
template <class T, class Lookup>
const T* Search(const std::vector<const RZResourceModule*>& modules, Lookup lookup) {
  for (const RZResourceModule* module : modules) {
    if (const T* found = lookup(*module)) {
      return found;
    }
  }
  return nullptr;
}
}  // namespace

RZResources& RZResources::Instance() {
  static RZResources resources = [] {
    RZResources r;
    r.modules_.push_back(&RZHostResources::GetModule());
    return r;
  }();
  return resources;
}

void RZResources::AddModuleFirst(const RZResourceModule* module) {
  // Removing first keeps a module from being listed twice: adding B to the list A, B gives B, A.
  RemoveModule(module);
  modules_.insert(modules_.begin(), module);
}

void RZResources::AddModuleLast(const RZResourceModule* module) {
  RemoveModule(module);
  modules_.push_back(module);
}

void RZResources::RemoveModule(const RZResourceModule* module) {
  modules_.erase(std::remove(modules_.begin(), modules_.end(), module), modules_.end());
}

const std::string* RZResources::FindString(unsigned id) const {
  return Search<std::string>(modules_, [id](const RZResourceModule& m) { return m.FindString(id); });
}

const AFXDialogTemplate* RZResources::FindDialog(unsigned id) const {
  return Search<AFXDialogTemplate>(modules_, [id](const RZResourceModule& m) { return m.FindDialog(id); });
}

const AFXMenuTemplate* RZResources::FindMenu(unsigned id) const {
  return Search<AFXMenuTemplate>(modules_, [id](const RZResourceModule& m) { return m.FindMenu(id); });
}

const AFXAccelTemplate* RZResources::FindAccelerators(unsigned id) const {
  return Search<AFXAccelTemplate>(modules_, [id](const RZResourceModule& m) { return m.FindAccelerators(id); });
}

const std::vector<std::uint8_t>* RZResources::FindPicture(const std::string& type, unsigned id) const {
  return Search<std::vector<std::uint8_t>>(modules_,
                                           [&](const RZResourceModule& m) { return m.FindPicture(type, id); });
}

const std::vector<std::uint8_t>* RZResources::FindNamedPicture(const std::string& type,
                                                               const std::string& name) const {
  return Search<std::vector<std::uint8_t>>(modules_,
                                           [&](const RZResourceModule& m) { return m.FindNamedPicture(type, name); });
}

std::string RZResources::LoadString(unsigned id) const {
  const std::string* text = FindString(id);
  // An unknown id gives an empty string, just as an empty text does; FindString tells the two
  // apart.
  return text != nullptr ? *text : std::string();
}
