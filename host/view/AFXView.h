#pragma once
// A view: something that shows one subject (a document) in a window and follows its
// changes as an observer. The virtual operations keep the slot order of the host's view
// interface: the observer's (destructor, Update, IsEditing), then these.
#include "host/ui/CRect.h"
#include "observe/AFXObserver.h"
#include "observe/AFXSubject.h"

class AFXView : public AFXObserver {
 public:
  AFXView() = default;
  AFXView(const AFXView&) = delete;
  AFXView& operator=(const AFXView&) = delete;
  // Stops observing the subject.
  ~AFXView() override;

  // 4, 5: the subject shown; setting one detaches the view from the previous subject and
  // attaches it to the new one.
  virtual AFXSubject* GetSubject() const { return subject_; }
  virtual void SetSubject(AFXSubject* subject);
  // 6 to 10: the view's window is brought forward, shown over a rectangle of its parent,
  // hidden, asked whether it may hide, resized.
  virtual void Activate() = 0;
  virtual void Show(const CRect& rect) = 0;
  virtual void Hide() = 0;
  virtual bool QueryHide() = 0;
  virtual void Resize(const CRect& rect) = 0;

 private:
  AFXSubject* subject_ = nullptr;
};
