#pragma once
// Host services for tests: each service that the test offers for a (kind, verb) records what
// it was given when it runs: the verb, the window it was asked for, its subject's kind, the
// objects of a selection subject section by section (read as a host reads them, through
// RTCObjectSort), the parameters of Invoke and the target of InvokeWithTarget.
#include <string>
#include <vector>

#include "host/model/RTCObjectSort.h"
#include "host/model/RZNutritionAnalysisParams.h"
#include "host/model/RZObject.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPersistentReference.h"
#include "host/model/RZService.h"
#include "host/rtc/RTCPropertyList.h"

struct ServiceRun {
  std::string verb;
  std::string call;  // "Perform", "Invoke" or "InvokeWithTarget"
  CWnd* window = nullptr;
  RTCTag subjectKind = 0;
  AFXSubject* subject = nullptr;
  std::vector<std::vector<RZRTCObject*>> sections;  // for a selection subject
  int servings = -1;                                 // Invoke with RZNutritionAnalysisParams
  RTCPropertyList lineData;
  bool hadTarget = false;                            // InvokeWithTarget
  RZPersistentReference target;
};

class RecordingServices {
 public:
  // Offers a service of `verb` on `kind` that records its runs here.
  void Offer(RTCTag kind, const std::string& verb) {
    RZObjectFactory::Instance().RegisterService(kind, verb, [this, verb](CWnd* window) {
      return new Service(this, verb, window);
    });
  }

  std::vector<ServiceRun> runs;
  int live = 0;  // services made and not yet given back

 private:
  class Service : public RZService {
   public:
    Service(RecordingServices* owner, std::string verb, CWnd* window)
        : owner_(owner), verb_(std::move(verb)), window_(window) {
      ++owner_->live;
    }
    ~Service() override { --owner_->live; }

    int Perform(int /*b*/) override {
      Record("Perform");
      return 1;
    }
    int Invoke(void* params, int /*b*/) override {
      ServiceRun& run = Record("Invoke");
      if (auto* nutrition = dynamic_cast<RZNutritionAnalysisParams*>(static_cast<RZServiceParams*>(params))) {
        run.servings = nutrition->servings;
        if (nutrition->data) run.lineData = *nutrition->data;
      }
      return 1;
    }
    int InvokeWithTarget(void* target, int /*b*/) override {
      ServiceRun& run = Record("InvokeWithTarget");
      run.hadTarget = target != nullptr;
      if (target) run.target = *static_cast<RZPersistentReference*>(target);
      return 1;
    }

   private:
    ServiceRun& Record(const char* call) {
      ServiceRun run;
      run.verb = verb_;
      run.call = call;
      run.window = window_;
      run.subject = GetSubject();
      if (auto* object = dynamic_cast<RZObject*>(GetSubject())) run.subjectKind = object->GetObjectType();
      if (auto* sort = dynamic_cast<RTCObjectSort*>(GetSubject())) {
        for (int s = 0; s < sort->GetSectionCount(); ++s) {
          RTCRCPtr<RTCSortSectionList> section = sort->GetSectionAt(s);
          std::vector<RZRTCObject*> objects;
          for (int j = 0; j < section->GetCount(); ++j) {
            RTCObjectHandle handle;
            section->GetHandleAt(j, handle);
            objects.push_back(handle.GetObject());
          }
          run.sections.push_back(objects);
        }
      }
      owner_->runs.push_back(std::move(run));
      return owner_->runs.back();
    }

    RecordingServices* owner_;
    std::string verb_;
    CWnd* window_;
  };
};
