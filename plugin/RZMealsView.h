#pragma once
// The host-facing half of the Meals window: the view the host opens a menu, a meal plan or
// the calendar in. The host drives it through its view protocol; the view makes the Meals
// window (RZMealsDlg) and keeps the calendar document, loaded on first use.
//
// The view record's parent window, menu and accelerator ids, stored value and the message
// to the parent (0xB005) are the host's RZView, used as they are.
#include <memory>

#include "host/model/RZCalendar.h"
#include "host/model/RZCalendarOwner.h"
#include "host/rtc/RTCTag.h"
#include "host/view/RZSimpleViewTemplate.h"
#include "observe/AFXPtrLock.h"
#include "window/RZMealsDlg.h"

class RZMealsView : public RZSimpleViewTemplate<RZMealsDlg>, public RZCalendarOwner {
 public:
  // Requires: kind is kMenuTag, kMealplanTag or kCalendarTag.
  explicit RZMealsView(RTCTag kind);
  // The window goes first, while the whole view is there for its destroy handling.
  ~RZMealsView() override;

  RTCTag GetKind() const { return kind_; }

  // When the subject (or the calendar) leaves the registry, the view lets go of it. The view
  // edits nothing itself (IsEditing stays 0): its window's editors do.
  void Update(AFXChanged& notice) override;
  // A new view of the same subject and kind under `parent`, without a window yet.
  std::unique_ptr<RZView> Clone(CWnd* parent) override;

  // The calendar document, opened (or created, named by host string 50147) on the first
  // call and kept locked; null when the store gives none.
  RZCalendar* GetCalendar() override;

 private:
  RTCTag kind_;
  AFXPtrLock<RZCalendar> calendar_;
};
