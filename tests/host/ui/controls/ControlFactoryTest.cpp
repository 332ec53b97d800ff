/*
 * Checks that the control factory turns the class names used in templates into the matching
 * control classes.
 */
#include <gtest/gtest.h>

#include "host/ui/AFXControlFactory.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/controls/AFXStatic.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/RZComboBox.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/controls/RZTabCtrl.h"

namespace {

template <class T>
bool Makes(const char* className) {
  // The cast of a null pointer is null, so a name for which nothing is made counts as a mismatch.
  std::unique_ptr<CWnd> made = AFXControlFactory::Create(className);
  return dynamic_cast<T*>(made.get()) != nullptr;
}

TEST(ControlFactoryTest, TemplateClassNamesMakeTheFrameworksControls) {
  EXPECT_TRUE(Makes<CButton>("Button"));
  EXPECT_TRUE(Makes<AFXStatic>("Static"));
  EXPECT_TRUE(Makes<RZRichEdit>("RichEdit"));
  // Both edit names lead to the same class.
  EXPECT_TRUE(Makes<RZRichEdit>("Edit"));
  EXPECT_TRUE(Makes<RZComboBox>("ComboBox"));
  EXPECT_TRUE(Makes<RZListBox>("ListBox"));
  EXPECT_TRUE(Makes<RZTabCtrl>("Tab"));
  EXPECT_TRUE(Makes<AFXMediaPlayer>("MediaPlayer"));
  // Shows that the helper can also say no.
  EXPECT_FALSE(Makes<CButton>("Static"));
}

}  // namespace
