#pragma once
// Two menu editors side by side in one host window, both showing one menu: what the editor's
// suites share.
#include <memory>

#include "host/model/RZMenu.h"
#include "host/ui/controls/RZComboBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuView.h"
#include "resources/MenuViewResources.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/table/PluginTableFixture.h"

class MenuViewTest : public PluginTableFixture {
 protected:
  void SetUp() override {
    PluginTableFixture::SetUp();
    host_ = std::make_unique<HostWindow>(CRect(0, 0, 1300, 700));
    first_ = AddView(CRect(0, 0, 600, 600), 501);
    second_ = AddView(CRect(620, 0, 1220, 600), 502);
    ASSERT_NE(first_, nullptr);
    ASSERT_NE(second_, nullptr);
    menu_ = MakeMenu("Menu de la semaine", 4);
    menu_->SetTitle("Menu de la semaine");
    menu_->SetNotes("Sans gluten");
    menu_->SetCourse(4, "Dîner");
    first_->SetMenu(menu_);
    second_->SetMenu(menu_);
  }

  void TearDown() override {
    first_ = second_ = nullptr;
    host_.reset();
    menu_ = nullptr;
    PluginTableFixture::TearDown();
  }

  RZMenuView* AddView(const CRect& rect, unsigned id) {
    return host_->CreateChild(std::make_unique<RZMenuView>(host_.get()),
                              AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE, rect, id});
  }

  // The editor's fields, also for the tables of cases.
 public:
  static RZRichEdit* Field(RZMenuView* view, unsigned id) { return dynamic_cast<RZRichEdit*>(view->GetDlgItem(id)); }
  static RZComboBox* CourseBox(RZMenuView* view) { return dynamic_cast<RZComboBox*>(view->GetDlgItem(kMenuViewCourse)); }
  // The middle of a cell of the view's table, in the table's client coordinates.
  static CPoint At(RZMenuView* view, unsigned row, unsigned col) {
    CRect rect;
    EXPECT_TRUE(view->GetTable()->GetLocalCellRect(AFXCell(row, col), rect)) << "no cell " << row << ", " << col;
    return rect.CenterPoint();
  }

 protected:

  // A control's rectangle in the view's client coordinates.
  static CRect RectOf(RZMenuView* view, CWnd* control) {
    CRect rect = control->GetWindowRect();
    view->ScreenToClient(&rect);
    return rect;
  }
  static CRect RectOf(RZMenuView* view, unsigned id) { return RectOf(view, view->GetDlgItem(id)); }

  std::unique_ptr<HostWindow> host_;
  RZMenuView* first_ = nullptr;
  RZMenuView* second_ = nullptr;
  AFXPtrLock<RZMenu> menu_;
};
