// The calendar views as control classes: a dialog template, or the host, makes them by name
// ("RZBorder<RZCalendarView>", "RZSimpleCalendarView", ...) for as long as the library is
// loaded.
#include <memory>
#include <string>

#include "calendar/RZCalendarView.h"
#include "calendar/RZSimpleCalendarView.h"
#include "host/ui/AFXControlFactory.h"
#include "host/ui/templates/RZBorder.h"

namespace {

template <class T>
void RegisterAs(const char* className) {
  AFXControlFactory::Register(className, [] { return std::make_unique<T>(); });
}

class ControlClasses {
 public:
  ControlClasses() {
    RegisterAs<RZCalendarView>(kNames[0]);
    RegisterAs<RZBorder<RZCalendarView>>(kNames[1]);
    RegisterAs<RZSimpleCalendarView>(kNames[2]);
    RegisterAs<RZBorder<RZSimpleCalendarView>>(kNames[3]);
  }
  ~ControlClasses() {
    for (const char* name : kNames) AFXControlFactory::Unregister(name);
  }
  ControlClasses(const ControlClasses&) = delete;
  ControlClasses& operator=(const ControlClasses&) = delete;

 private:
  static constexpr const char* kNames[] = {"RZCalendarView", "RZBorder<RZCalendarView>", "RZSimpleCalendarView",
                                           "RZBorder<RZSimpleCalendarView>"};
};

const ControlClasses classes;

}  // namespace
