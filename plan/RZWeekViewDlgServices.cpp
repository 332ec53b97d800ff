// The selections the meal-plan editor hands to the host's services: the lines selected in
// the table, and the shown days as titled sections for page design and publishing.
#include <string>

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RTCRCPtr.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZText.h"
#include "plan/RZListTable.h"
#include "plan/RZWeekViewDlg.h"
#include "resources/PlanTableResources.h"
#include "selection/RZMenuSelection.h"
#include "selection/RZPersistentReferenceSectionList.h"
#include "selection/RZRTCObjectSectionList.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZAddToProtocol.h"
#include "services/RZRunService.h"
#include "servings/RZRecipeScaling.h"
#include "table/RZTableCommandRelay.h"

namespace {

// The selection kind that the objects of a lines selection give it, by their type tag.
RTCTag SelectionKindOf(RTCTag objectType) {
  // The result decides what IsListable accepts later. A kMenuItem, for instance, becomes
  // kMenuItemSel, which is not listable, so AddToShoppingList sends the whole plan in its place.
  switch (objectType) {
    case kMealplanTag: return kMealplanSel;
    case kDayplan: return kDayplanSel;
    case kMenuTag: return kMenuSel;
    case kMenuItem: return kMenuItemSel;
    default: return kNoRefTag;
  }
}

// "Jour %d sur %d" with the day's number and the plan's day count.
std::string PlanDayTitle(int number, int count) {
  const std::string format = RZResources::Instance().LoadString(kStrPlanDayTitle);
  // The inner call fills the first %d, which leaves the second as the first one for the outer
  // call: day 3 of 7 gives "Jour 3 sur %d", then "Jour 3 sur 7". A translated text must therefore
  // keep the day's number before the count.
  return RZReplaceFirst(RZReplaceFirst(format, "%d", std::to_string(number)), "%d", std::to_string(count));
}

void RunOn(CWnd* window, RZObject* subject, const char* verb) {
  // The handle stays in scope until Perform returns; when no service is obtained, nothing happens.
  if (RZServiceHandle service = RunService(window, subject, verb)) service->Perform(0);
}

}  // namespace

void RZWeekViewDlg::FillSelection(RZSelection& selection) {
  RZRTCObject* document = document_.Get();
  // The selection is left untouched here, so a newly made one stays without objects and the
  // callers that count them find nothing to act on.
  if (document == nullptr || table_ == nullptr) {
    return;
  }
  RTCRCPtr<RZRTCObjectSectionList> lines = new RZRTCObjectSectionList(AFXPtrLock<RZRTCObject>(document));
  // A selection holds one kind of object: the first selected row's; rows of other kinds
  // are left out (a day-plan selection must never carry a menu over a day).
  RTCTag kind = 0;
  for (AFXCell cell; table_->GetNextSelectedRow(cell);) {
    AFXPtrLock<RZRTCObject> object = table_->GetRowObject(cell);
    // Rows without an object are skipped before the kind is fixed, so a blank first row does not
    // decide which rows are taken.
    if (!object) continue;
    const RTCTag tag = object->GetObjectType();
    if (kind == 0) kind = tag;
    // Rows with objects count from 1 but the stored position from 0: row 5 is added with 4. Row 0
    // would wrap to a huge number in the unsigned cast.
    if (tag == kind) lines->Add(object, static_cast<std::uint32_t>(cell.row - 1), 0);
  }
  // Also reached when rows are selected but none of them has an object.
  if (lines->GetCount() == 0) {
    if (IsCalendarMode() || GetPlan() == nullptr) {
      for (unsigned i = 0; i < days_.GetCount(); ++i) {
        if (AFXPtrLock<RZDay> day = days_.Get(i)) lines->Add(AFXPtrLock<RZRTCObject>(day.Get()), i, 0);
      }
      // Set even when no day was added, so a selection can have the day kind and still be empty.
      // IsListable therefore checks the count as well as the kind.
      kind = kDayplan;
    } else {
      lines->Add(AFXPtrLock<RZRTCObject>(document), 0, 0);
      kind = kMealplanTag;
    }
  }
  // Format and object type both derive from kind, so they are set only after the fallback above
  // has had its chance to change it.
  selection.SetClipboardFormat(RZClipboardFormats::ForRecordTag(kind));
  selection.SetObjectType(SelectionKindOf(kind));
  selection.AddSection(lines);
}

void RZWeekViewDlg::FillDaysSelection(RZSelection& selection) {
  RZPlanner* plan = GetPlan();
  auto* menus = dynamic_cast<RZMenuSelection*>(&selection);
  // Recipes are gathered only for a menu selection that already has a simple selection attached as
  // its appendix; in other cases recipes stays null and only the day sections are made.
  auto* appendix = menus != nullptr ? dynamic_cast<RZSimpleSelection*>(menus->GetAppendixSelection()) : nullptr;
  RTCRCPtr<RZPersistentReferenceSectionList> recipes;
  if (appendix != nullptr) {
    appendix->SetObjectType(kAppendixRecipes);
    recipes = new RZPersistentReferenceSectionList(document_);
  }
  for (unsigned i = 0; i < days_.GetCount(); ++i) {
    AFXPtrLock<RZDay> day = days_.Get(i);
    // Skipping an empty day does not renumber the later ones, since the title uses i + 1. With
    // days 1 and 3 filled in a plan of 7, the titles are "Jour 1 sur 7" and "Jour 3 sur 7".
    if (!day || day->IsEmpty()) continue;
    RTCRCPtr<RZRTCObjectSectionList> section = new RZRTCObjectSectionList(document_);
    section->SetTitle(plan != nullptr && !IsCalendarMode()
                          ? PlanDayTitle(static_cast<int>(i) + 1, plan->GetLastDay())
                          : RZFormatDate(day->GetDate(), "%A, %d %B, %Y"));
    section->Add(AFXPtrLock<RZRTCObject>(day.Get()), 0, 0);
    selection.AddSection(section);
    if (recipes) {
      // All days add to the same list, so the appendix gets a single section for the whole stretch
      // and not one per day.
      for (int m = 0; m < day->GetMenuCount(); ++m) RZAddScaledRecipes(*day->GetMenu(m), *recipes);
    }
  }
  // recipes is made only when appendix is not null, so this one test covers both pointers.
  if (recipes) appendix->AddSection(recipes);
}

AFXPtrLock<RZSelection> RZWeekViewDlg::MakeLinesSelection() {
  auto* made = new RZSimpleSelection(document_);
  // The selection lives while this lock holds it, and while a service holds it.
  AFXPtrLock<RZSelection> selection = made;
  FillSelection(*made);
  return selection;
}

bool RZWeekViewDlg::IsListable(RZSelection& selection) {
  const RTCTag kind = selection.GetObjectType();
  // Selected dishes (kMenuItemSel) are not listable; callers fall back to the plan for them.
  return selection.GetObjectCount() > 0 && (kind == kMenuSel || kind == kMealplanSel || kind == kDayplanSel);
}

bool RZWeekViewDlg::CanAddTo(AFXCmdUI* cmdUI) {
  bool enabled = false;
  if (document_) {
    AFXPtrLock<RZSelection> selection = MakeLinesSelection();
    // Lines that are not listable still enable the command when there is a plan, because AddTo
    // then sends the plan itself to the shopping list.
    enabled = selection->GetObjectCount() > 0 && (IsListable(*selection) || GetPlan() != nullptr);
  }
  return RZTableCommandRelay::Answer(cmdUI, enabled);
}

bool RZWeekViewDlg::CanAddToFavourites(AFXCmdUI* cmdUI) {
  if (IsCalendarMode()) return RZTableCommandRelay::Answer(cmdUI, false);
  return CanAddTo(cmdUI);
}

void RZWeekViewDlg::AddTo(RZAddToParameters& params) {
  if (!document_) return;
  RZAddToProtocol addTo(document_.Get(), &params, this);
  if (!addTo.Ask()) return;
  // Built only after the person has confirmed the dialog, so a cancelled one costs no work.
  AFXPtrLock<RZSelection> selection = MakeLinesSelection();
  const int choice = addTo.GetDialog().choice;
  RZPlanner* plan = GetPlan();
  if (choice == kAddToShoppingList) {
    if (IsListable(*selection)) {
      addTo.Run(selection.Get());
    } else if (plan != nullptr) {
      addTo.Run(plan);
    }
  } else if (choice == kAddToFavourites && plan != nullptr) {
    selection->SetObjectType(kMealplanSel);
    RTCRCPtr<RZRTCObjectSectionList> whole = new RZRTCObjectSectionList(document_);
    whole->Add(document_, 0, 0);
    selection->AddSection(whole);
    addTo.Run(selection.Get());
  }
}

void RZWeekViewDlg::AddToShoppingList() {
  if (!document_) return;
  AFXPtrLock<RZSelection> selection = MakeLinesSelection();
  // The cast gives both branches a common pointer type. The selection lock above stays in scope
  // until the service has been invoked, so the bare pointer remains valid.
  RZObject* subject = IsListable(*selection) ? static_cast<RZObject*>(selection.Get()) : GetPlan();
  if (subject == nullptr) return;
  RZPersistentReference target;
  if (RZServiceHandle service = RunService(this, subject, vAddSList)) service->InvokeWithTarget(&target, 0);
}

void RZWeekViewDlg::AddToFavourites() {
  RZPlanner* plan = GetPlan();
  // Applies the calendar rule of CanAddToFavourites again, for calls made without asking it first.
  if (plan == nullptr || IsCalendarMode()) return;
  auto* made = new RZSimpleSelection(document_);
  AFXPtrLock<RZSelection> selection = made;
  made->SetObjectType(kMealplanSel);
  RTCRCPtr<RZRTCObjectSectionList> whole = new RZRTCObjectSectionList(document_);
  // The document itself is the only object, so the whole plan becomes the favourite whatever rows
  // are selected.
  whole->Add(document_, 0, 0);
  made->AddSection(whole);
  RunOn(this, made, vAddFave);
}

AFXPtrLock<RZSelection> RZWeekViewDlg::MakeDaysSelection(bool withAppendix) {
  auto* made = new RZMenuSelection(document_);
  AFXPtrLock<RZSelection> selection = made;
  // The appendix has to be attached before FillDaysSelection runs, because that method looks for
  // it to decide whether to collect recipes.
  if (withAppendix) made->SetAppendixSelection(new RZSimpleSelection(document_));
  made->SetObjectType(kMealplanTag);
  FillDaysSelection(*made);
  return selection;
}

// Only the count matters here, so the appendix is left out and no recipes are scaled. A plan whose
// shown days are all empty gives false.
bool RZWeekViewDlg::CanPageDesign() { return document_ && MakeDaysSelection(false)->GetObjectCount() > 0; }
bool RZWeekViewDlg::CanPublish() { return CanPageDesign(); }

void RZWeekViewDlg::RunPageService(bool publish) {
  if (!document_) return;
  AFXPtrLock<RZSelection> selection = MakeDaysSelection(true);
  // Stops a call made without CanPageDesign or CanPublish from starting a service with no days.
  if (selection->GetObjectCount() == 0) return;
  // The preference is read only for publishing: 0 picks vPublishModal, any other value vPublish.
  const char* verb = !publish                                                      ? vPageDesign
                     : RZPreferences::Instance().GetInteger(kPrefPublishing) != 0 ? vPublish
                                                                                   : vPublishModal;
  RunOn(this, selection.Get(), verb);
}

void RZWeekViewDlg::PageDesign() { RunPageService(false); }
void RZWeekViewDlg::Publish() { RunPageService(true); }
