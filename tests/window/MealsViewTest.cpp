// The Meals view: what it does when a document leaves the registry, and its clones.
#include <gtest/gtest.h>

#include <string>

#include "host/model/RZMenu.h"
#include "menu/RZMenuView.h"
#include "observe/AFXChanged.h"
#include "tests/window/MealsWindowFixture.h"

namespace {

// Hands notices straight to the view's Update and checks which document the view and its window
// show afterwards. The menus themselves are not deleted, so what is seen is the view's own
// reaction. Moving on follows the order of the menu list and wraps round at its end. A last test
// checks what a clone takes over and what it does not.
class MealsViewTest : public MealsWindowFixture {
 protected:
  static AFXPtrLock<RZMenu> Menu(const std::string& name) {
    return dynamic_cast<RZMenu*>(RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1).Get());
  }

  void Unregister(AFXSubject* subject) {
    RZRTCObjectUnregister notice;
    notice.subject = subject;
    view_->Update(notice);
  }
};

TEST_F(MealsViewTest, OnlyItsOwnSubjectLeavingMovesTheWindowToTheNextDocument) {
  AFXPtrLock<RZMenu> brunch = Menu("Brunch");
  AFXPtrLock<RZMenu> diner = Menu("Dîner");
  AFXPtrLock<RZMenu> gouter = Menu("Goûter");
  RZMealsDlg* window = Open(brunch);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(view_->GetSubject(), brunch.Get());

  Unregister(gouter);
  EXPECT_EQ(view_->GetSubject(), brunch.Get()) << "another document's news";
  EXPECT_EQ(window->GetMenuView()->GetMenu(), brunch.Get());
  // A notice without a subject must not be taken for the view's own.
  Unregister(nullptr);
  EXPECT_EQ(view_->GetSubject(), brunch.Get());
  // The reverse case: the subject is the view's own, but the kind of notice is wrong.
  RZRTCObjectChanged changed(nullptr, kMenuTag);
  changed.subject = brunch;
  view_->Update(changed);
  EXPECT_EQ(view_->GetSubject(), brunch.Get()) << "only unregistrations count";

  Unregister(brunch);
  EXPECT_EQ(window->GetMenuView()->GetMenu(), diner.Get()) << "the next row";
  EXPECT_EQ(view_->GetSubject(), diner.Get());
}

TEST_F(MealsViewTest, TheNextDocumentAfterTheLastIsTheFirst) {
  AFXPtrLock<RZMenu> brunch = Menu("Brunch");
  AFXPtrLock<RZMenu> diner = Menu("Dîner");
  RZMealsDlg* window = Open(diner);
  ASSERT_NE(window, nullptr);
  // The list holds two menus and the second is shown, so the step wraps to the first.
  window->ShowNext();
  EXPECT_EQ(window->GetMenuView()->GetMenu(), brunch.Get());
}

TEST_F(MealsViewTest, ACloneShowsTheSameSubjectUnderItsOwnParent) {
  AFXPtrLock<RZMenu> brunch = Menu("Brunch");
  ASSERT_NE(Open(brunch), nullptr);
  // Declared before the clone, so the parent window is destroyed after it.
  HostWindow other(CRect(0, 0, 800, 600));
  std::unique_ptr<RZView> clone = view_->Clone(&other);
  auto* copy = dynamic_cast<RZMealsView*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetSubject(), brunch.Get());
  EXPECT_EQ(copy->GetKind(), kMenuTag);
  EXPECT_EQ(copy->GetParentWnd(), &other);
  EXPECT_EQ(copy->GetViewWnd(), nullptr) << "no window until the host asks for one";
}

}  // namespace
