/*
 * Keeps a view registered with at most one subject, detaching it before the link changes or ends.
 */
#include "host/view/AFXView.h"

AFXView::~AFXView() {
  if (subject_ != nullptr) {
    subject_->Detach(this);
  }
}

void AFXView::SetSubject(AFXSubject* subject) {
  if (subject == subject_) {
    return;
  }
  if (subject_ != nullptr) {
    subject_->Detach(this);
  }
  subject_ = subject;
  if (subject_ != nullptr) {
    subject_->Attach(this);
  }
}
