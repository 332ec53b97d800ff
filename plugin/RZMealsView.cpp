#include "plugin/RZMealsView.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/resources/RZResources.h"
#include "observe/AFXChanged.h"

RZMealsView::RZMealsView(RTCTag kind) : kind_(kind) {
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
  if (notice.subject == GetSubject()) {
    SetSubject(nullptr);
  }
}

std::unique_ptr<RZView> RZMealsView::Clone(CWnd* parent) {
  auto copy = std::make_unique<RZMealsView>(kind_);
  copy->SetParentWnd(parent);
  copy->SetSubject(GetSubject());
  return copy;
}

RZCalendar* RZMealsView::GetCalendar() {
  if (calendar_) {
    return calendar_;
  }
  const std::string name = RZResources::Instance().LoadString(kStrCalendarName);
  RZObjectFactory& factory = RZObjectFactory::Instance();
  AFXPtrLock<RZRTCObject> document = factory.OpenDoc(kCalendarTag, name);
  if (!document) {
    document =
        factory.CreateDoc(kCalendarTag, name, name, RZWorldMap::Instance().GetFileDefaultCollectionId(kCalendarTag));
  }
  calendar_ = dynamic_cast<RZCalendar*>(document.Get());
  calendar_.SetClient(this);
  return calendar_;
}
