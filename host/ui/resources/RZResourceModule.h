#pragma once
// One module's resources (the plug-in's, the host's): strings, dialog templates, menus,
// accelerator tables and pictures, each keyed by (type, id). The same number may name a
// dialog and a menu. Pictures are PNG bytes of a type ("IMGE", with "MASK" companions),
// found by number or by name.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/ui/resources/AFXResourceTemplates.h"

class RZResourceModule {
 public:
  explicit RZResourceModule(std::string name) : name_(std::move(name)) {}

  const std::string& GetName() const { return name_; }

  // Adding under a key that is there already replaces the earlier resource.
  void AddString(unsigned id, std::string text) { strings_[id] = std::move(text); }
  void AddDialog(AFXDialogTemplate dialog) { dialogs_[dialog.id] = std::move(dialog); }
  void AddMenu(AFXMenuTemplate menu) { menus_[menu.id] = std::move(menu); }
  void AddAccelerators(AFXAccelTemplate table) { accelerators_[table.id] = std::move(table); }
  void AddPicture(const std::string& type, unsigned id, std::vector<std::uint8_t> png) {
    pictures_[{type, id}] = std::move(png);
  }
  void AddNamedPicture(const std::string& type, const std::string& name, std::vector<std::uint8_t> png) {
    namedPictures_[{type, name}] = std::move(png);
  }

  // Null when the module does not hold the resource.
  const std::string* FindString(unsigned id) const { return Find(strings_, id); }
  const AFXDialogTemplate* FindDialog(unsigned id) const { return Find(dialogs_, id); }
  const AFXMenuTemplate* FindMenu(unsigned id) const { return Find(menus_, id); }
  const AFXAccelTemplate* FindAccelerators(unsigned id) const { return Find(accelerators_, id); }
  const std::vector<std::uint8_t>* FindPicture(const std::string& type, unsigned id) const {
    return Find(pictures_, std::make_pair(type, id));
  }
  const std::vector<std::uint8_t>* FindNamedPicture(const std::string& type, const std::string& name) const {
    return Find(namedPictures_, std::make_pair(type, name));
  }

 private:
  template <class Map, class Key>
  static const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
  }

  std::string name_;
  std::map<unsigned, std::string> strings_;
  std::map<unsigned, AFXDialogTemplate> dialogs_;
  std::map<unsigned, AFXMenuTemplate> menus_;
  std::map<unsigned, AFXAccelTemplate> accelerators_;
  std::map<std::pair<std::string, unsigned>, std::vector<std::uint8_t>> pictures_;
  std::map<std::pair<std::string, std::string>, std::vector<std::uint8_t>> namedPictures_;
};
