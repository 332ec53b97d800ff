#pragma once
// A Meals window with the plug-in's own parts, in a host frame that carries the view's menu
// bar and accelerators and passes its commands to the view, as the host's frame does: the
// person chooses menu commands, presses keys and reads the menu as it shows.
#include <memory>
#include <string>

#include "calendar/RZCalendarView.h"
#include "clipboard/AFXGlobalClipboard.h"
#include "host/model/RZPlanner.h"
#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CMenu.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuView.h"
#include "plan/RZListTable.h"
#include "plan/RZWeekViewDlg.h"
#include "plugin/RZPluginMealsParts.h"
#include "resources/MealsWindowResources.h"
#include "resources/MenuViewResources.h"
#include "resources/WeekViewResources.h"
#include "tests/window/MealsWindowFixture.h"
#include "window/RZMealList.h"
#include "window/RZMealsPlanEditor.h"
#include "window/RZMenuList.h"

// The host's frame: the view shown gets its commands first.
class MealsFrame : public HostWindow {
 public:
  using HostWindow::HostWindow;
  bool OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) override {
    return (view != nullptr && view->OnCmdMsg(id, code, cmdUI)) || HostWindow::OnCmdMsg(id, code, cmdUI);
  }
  RZMealsView* view = nullptr;
};

class MealsRoutingFixture : public MealsWindowFixture {
 protected:
  void SetUp() override {
    MealsWindowFixture::SetUp();
    previousParts_ = RZMealsParts::Install(&parts_);
    auto frame = std::make_unique<MealsFrame>(CRect(0, 0, 1000, 700));
    mealsFrame_ = frame.get();
    frame_ = std::move(frame);
    menu_ = MakeMenu("Dîner", 4);
    menu_->SetTitle("Dîner");
    AddItem(*menu_, 'I', "Sel");
    AddItem(*menu_, 'T', "Salade");
    ASSERT_EQ(menu_->Save(), 1);
    plan_ = dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Semaine", "", 1).Get());
    ASSERT_TRUE(plan_);
    plan_->SetTitle("Semaine");
    for (const char* text : {"Soupe", "Gratin"}) {
      AFXPtrLock<RZMenu> meal = plan_->InsertDay(-1)->AddMenu(-1);
      meal->SetCourse(6, " Dîner");
      AddItem(*meal, 'T', text);
    }
    ASSERT_EQ(plan_->Save(), 1);
  }

  void TearDown() override {
    // An answer left unused is a failure of the test, reported while the test still listens.
    robot_.Verify();
    mealsFrame_->view = nullptr;
    Close();
    menu_ = nullptr;
    plan_ = nullptr;
    RZMealsParts::Install(previousParts_);
    MealsWindowFixture::TearDown();
  }

  static void AddItem(RZMenu& menu, char kind, const std::string& text) {
    AFXPtrLock<RZMenuItem> item = menu.AddItem(-1);
    item->SetText(text);
    item->SetType(kind);
  }

  // Opens the window on `subject` and gives the frame the view's menu bar and keys.
  RZMealsDlg* OpenOn(AFXSubject* subject, RTCTag kind) {
    RZMealsDlg* window = Open(subject, kind);
    if (window == nullptr) return nullptr;
    mealsFrame_->view = view_.get();
    frame_->SetMenu(view_->LoadMenu());
    frame_->SetAccelerators(std::shared_ptr<const AFXAccelTable>(view_->LoadAccelerators()));
    return window;
  }
  RZMealsDlg* OpenMenu() { return OpenOn(menu_.Get(), kMenuTag); }
  RZMealsDlg* OpenPlan() { return OpenOn(plan_.Get(), kMealplanTag); }

  // A command of the menu bar as the person sees it when its pop-up opens.
  struct Seen {
    bool enabled = false;
    std::string text;
  };
  Seen InBar(unsigned command) {
    CMenu* popup = PopupOf(frame_->GetMenu(), command);
    if (popup == nullptr) {
      ADD_FAILURE() << "no command " << command << " in the menu bar";
      return {};
    }
    frame_->SendMessage(AFXMessage::InitMenuPopup(popup, 0));
    popup->UpdateItems(*frame_);
    return {(popup->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0,
            popup->GetMenuString(command, MF_BYCOMMAND)};
  }
  bool Enabled(unsigned command) { return InBar(command).enabled; }
  // The pop-up of `menu` (or of its sub-menus) that holds `command`; null when none does.
  static CMenu* PopupOf(CMenu* menu, unsigned command) {
    for (unsigned i = 0; menu != nullptr && i < menu->GetMenuItemCount(); ++i) {
      if (CMenu* sub = menu->GetSubMenu(i)) {
        if (CMenu* found = PopupOf(sub, command)) return found;
      } else if (menu->GetMenuItemID(i) == command) {
        return menu;
      }
    }
    return nullptr;
  }

  void Choose(unsigned command) { robot_.ChooseMenuCommand(frame_.get(), command); }
  void Press(unsigned key, unsigned modifiers = MK_CONTROL) { robot_.Key(key, modifiers); }

  // Where the person puts the focus.
  void ClickMenuList(RZMealsDlg* window) {
    CTabCtrl* tabs = window->GetTabs();
    if (tabs->GetCurSel() != RZMealsDlg::kMenusTab) {
      robot_.Click(tabs, tabs->GetItemRect(RZMealsDlg::kMenusTab).CenterPoint());
    }
    RZListBox* list = window->GetMenuList()->GetListBox();
    robot_.Click(list, list->GetItemRect(list->GetCurSel()).CenterPoint());
  }
  RZRichEdit* TitleField(RZMealsDlg* window) {
    CWnd* editor = window->GetDisplayMode() == RZMealsDlg::kMenuShown ? static_cast<CWnd*>(window->GetMenuView())
                                                                      : window->GetPlanEditor()->GetEditorWnd();
    return dynamic_cast<RZRichEdit*>(
        editor->GetDlgItem(window->GetDisplayMode() == RZMealsDlg::kMenuShown ? kMenuViewTitle : kWeekViewTitle));
  }
  void ClickTitle(RZMealsDlg* window) { robot_.Click(TitleField(window)); }
  RZMenuPropTable* Table(RZMealsDlg* window) {
    if (window->GetDisplayMode() == RZMealsDlg::kMenuShown) return window->GetMenuView()->GetTable();
    return PlanEditor(window)->GetTable();
  }
  // Selects row `row` as the person does, by its number cell.
  void ClickRowNumber(RZMealsDlg* window, unsigned row) {
    RZMenuPropTable* table = Table(window);
    const unsigned numberCol =
        window->GetDisplayMode() == RZMealsDlg::kMenuShown ? RZMenuTable::kNumberCol : RZListTable::kNumberCol;
    robot_.Click(table, CellCenter(*table, row, numberCol));
  }
  // Takes the selected rows out of the selection, one Ctrl+click on each row's number.
  void UnselectRows(RZMealsDlg* window) {
    RZMenuPropTable* table = Table(window);
    for (AFXCell cell; table->GetNextSelectedRow(cell);) {
      robot_.Click(table, CellCenter(*table, cell.row, RZListTable::kNumberCol), MK_CONTROL);
      cell = AFXCell();
    }
  }
  static RZWeekViewDlg* PlanEditor(RZMealsDlg* window) {
    return dynamic_cast<RZWeekViewDlg*>(window->GetPlanEditor()->GetEditorWnd());
  }

  // The month calendar, shown by its button, with a dinner on the day of `kMealCell`.
  static constexpr AFXCell kMealCell{4, 4};
  RZCalendarView* ShowMonthWithADinner(RZMealsDlg* window) {
    robot_.Click(window->GetDlgItem(kMealsShowCalendar));
    auto* month = dynamic_cast<RZCalendarView*>(window->GetMonthWnd());
    if (month == nullptr || window->GetDisplayMode() != RZMealsDlg::kMonthShown) {
      ADD_FAILURE() << "the month calendar is not shown";
      return nullptr;
    }
    AFXPtrLock<RZMenu> dinner = month->GetCalendar()->GetDay(month->GetDate(kMealCell))->AddMenu(-1);
    dinner->SetCourse(6, " Dîner");
    AddItem(*dinner, 'T', "Pot-au-feu");
    month->SendChangeNotice();
    return month;
  }
  // The calendar week of the mini calendar's day, by the month's "Semaine" button.
  RZWeekViewDlg* ShowCalendarWeek(RZMealsDlg* window) {
    robot_.Click(window->GetDlgItem(kMealsShowCalendar));
    robot_.Click(window->GetDlgItem(kMealsWeek));
    if (window->GetDisplayMode() != RZMealsDlg::kPlanShown ||
        (window->GetStateFlags() & RZMealsDlg::kCalendarWeeks) == 0) {
      ADD_FAILURE() << "calendar weeks are not shown";
      return nullptr;
    }
    return PlanEditor(window);
  }
  void ClickMealDay(RZCalendarView* month) { robot_.Click(month, CellCenter(*month, kMealCell.row, kMealCell.col)); }
  static bool HasMeals(RZCalendarView* month) { return month->HasMeals(month->GetDate(kMealCell)); }

  static bool ClipboardHas(unsigned format) { return AFXGlobalClipboard::Get().IsFormatAvailable(format); }
  static std::string ClipboardText() { return AFXClipboardSlot::Current().GetText().value_or(""); }

  // The texts of the menu's items, in order.
  static std::vector<std::string> Items(RZMenu& menu) {
    std::vector<std::string> texts;
    for (int i = 0; i < menu.GetItemCount(); ++i) texts.push_back(menu.GetItem(i)->GetText());
    return texts;
  }

  // A day as "[course(line,line,)course(...)]": its meals by course and the meals' lines.
  static std::string DayText(RZDay& day) {
    std::string text = "[";
    for (int m = 0; m < day.GetMenuCount(); ++m) {
      AFXPtrLock<RZMenu> meal = day.GetMenu(m);
      text += std::to_string(meal->GetCourse()) + "(";
      for (int i = 0; i < meal->GetItemCount(); ++i) text += meal->GetItem(i)->GetText() + ",";
      text += ")";
    }
    return text + "]";
  }

  AFXRobot robot_;
  RZPluginMealsParts parts_;
  RZMealsParts* previousParts_ = nullptr;
  MealsFrame* mealsFrame_ = nullptr;
  AFXPtrLock<RZMenu> menu_;
  AFXPtrLock<RZPlanner> plan_;
};
