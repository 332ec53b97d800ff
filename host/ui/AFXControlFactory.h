#pragma once
// Makes the controls of dialog templates by class name ("Button", "Static", "RichEdit",
// "ComboBox", "ListBox", "Tab", ...). Control libraries register their classes; a class
// that nobody registered is made as a plain CWnd, which keeps its id, text and style.
#include <functional>
#include <memory>
#include <string>

class CWnd;

class AFXControlFactory {
 public:
  using Maker = std::function<std::unique_ptr<CWnd>()>;

  // A later registration of the same name replaces the earlier one.
  static void Register(const std::string& className, Maker maker);
  // A library that goes away takes its classes with it.
  static void Unregister(const std::string& className);
  static bool IsRegistered(const std::string& className);
  static std::unique_ptr<CWnd> Create(const std::string& className);
};
