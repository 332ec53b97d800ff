#pragma once
// A service: something that serves a verb on a subject (a document, a selection, a kind).
// The host's services and the plug-in's share this table of operations.
#include "observe/AFXSubject.h"

class RZService : public AFXObserver {
 public:
  ~RZService() override {
    if (subject) {
      subject->Detach(this);
    }
  }
  void Update(AFXChanged& /*notice*/) override {}
  int IsEditing(AFXSubject* /*subject*/) override { return 0; }
  virtual AFXSubject* GetSubject() { return subject; }
  virtual void SetSubject(AFXSubject* newSubject) {
    if (subject) {
      subject->Detach(this);
    }
    subject = newSubject;
    if (subject) {
      subject->Attach(this);
    }
  }
  virtual int GetContext() { return context; }
  virtual int Invoke(void* /*params*/, int b) { return Perform(b); }
  virtual int InvokeWithTarget(void* /*target*/, int b) { return Perform(b); }
  virtual int Perform(int b) = 0;
  virtual void Init(int newContext, AFXSubject* newSubject) {
    context = newContext;
    SetSubject(newSubject);
  }

 protected:
  int context = 0;
  AFXSubject* subject = nullptr;
};
