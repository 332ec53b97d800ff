// The framework's controls join the control factory when the library loads, under the class
// names that dialog templates use.
#include <memory>

#include "host/ui/AFXControlFactory.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/RZButton.h"
#include "host/ui/controls/RZComboBox.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/controls/RZMediaPlayer.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/controls/RZTabCtrl.h"
#include "host/ui/templates/RZBorder.h"

namespace {

template <class T>
void RegisterAs(const char* className) {
  AFXControlFactory::Register(className, [] { return std::make_unique<T>(); });
}

[[maybe_unused]] const bool registered = [] {
  RegisterAs<CButton>("Button");
  RegisterAs<RZButton>("RZButton");
  RegisterAs<AFXStatic>("Static");
  RegisterAs<RZRichEdit>("RichEdit");
  RegisterAs<RZRichEdit>("Edit");
  RegisterAs<RZComboBox>("ComboBox");
  RegisterAs<RZListBox>("ListBox");
  RegisterAs<RZTabCtrl>("Tab");
  RegisterAs<AFXMediaPlayer>("MediaPlayer");
  // The host's bordered fields.
  RegisterAs<RZBorder<RZRichEdit>>("RZBorder<RZRichEdit>");
  RegisterAs<RZBorder<RZMediaPlayer>>("RZBorder<RZMediaPlayer>");
  return true;
}();

}  // namespace
