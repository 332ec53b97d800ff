#pragma once
// The process's resource chain: the modules searched in order for a resource, the plug-in's
// first and the host's last, so that both are found by number. One chain per process.
#include <cstdint>
#include <string>
#include <vector>

#include "host/ui/resources/AFXResourceTemplates.h"
#include "host/ui/resources/RZResourceModule.h"

// Picture resource types.
inline constexpr const char* kResImage = "IMGE";
inline constexpr const char* kResMask = "MASK";

class RZResources {
 public:
  static RZResources& Instance();

  // Puts a module at the front of the chain (a plug-in joining) or at its end (the host).
  // The module must outlive its membership; RemoveModule takes it out.
  void AddModuleFirst(const RZResourceModule* module);
  void AddModuleLast(const RZResourceModule* module);
  void RemoveModule(const RZResourceModule* module);
  const std::vector<const RZResourceModule*>& GetModules() const { return modules_; }

  // The first module's resource with that key, searching the chain in order; null when none
  // has it.
  const std::string* FindString(unsigned id) const;
  const AFXDialogTemplate* FindDialog(unsigned id) const;
  const AFXMenuTemplate* FindMenu(unsigned id) const;
  const AFXAccelTemplate* FindAccelerators(unsigned id) const;
  const std::vector<std::uint8_t>* FindPicture(const std::string& type, unsigned id) const;
  const std::vector<std::uint8_t>* FindNamedPicture(const std::string& type, const std::string& name) const;

  // The string, or an empty string when no module has it.
  std::string LoadString(unsigned id) const;

 private:
  std::vector<const RZResourceModule*> modules_;
};
