#include "plugin/RZMealsView.h"

#include "host/model/RZTags.h"
#include "host/rtc/RZRequire.h"
#include "observe/AFXChanged.h"
#include "window/RZNewDocument.h"

RZMealsView::RZMealsView(RTCTag kind) : kind_(kind) {
  RZ_REQUIRE(kind == kMenuTag || kind == kMealplanTag || kind == kCalendarTag);
  // The host's switch of the view record that the plug-in's views turn on.
  SetViewOption(1);
}

RZMealsView::~RZMealsView() { DestroyViewWindow(); }

void RZMealsView::Update(AFXChanged& notice) {
  if (dynamic_cast<RZRTCObjectUnregister*>(&notice) == nullptr) {
    return;
  }
  if (notice.subject != nullptr && notice.subject == static_cast<AFXSubject*>(calendar_.Get())) {
    calendar_ = nullptr;
  }
  // Only the view's own subject leaving moves the window on.
  if (notice.subject == nullptr || notice.subject != GetSubject()) {
    return;
  }
  SetSubject(nullptr);
  if (RZMealsDlg* window = GetWindow()) {
    window->ShowNext();
  }
}

std::unique_ptr<RZView> RZMealsView::Clone(CWnd* parent) {
  auto copy = std::make_unique<RZMealsView>(kind_);
  copy->SetParentWnd(parent);
  copy->SetSubject(GetSubject());
  return copy;
}

RZCalendar* RZMealsView::GetCalendar() {
  if (!calendar_) {
    calendar_ = RZOpenCalendar();
    calendar_.SetClient(this);
  }
  return calendar_;
}
