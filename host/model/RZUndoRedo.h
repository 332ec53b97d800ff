#pragma once
// The undo layer of a window class T: the window becomes an undo history (RZUndoRedoImp,
// a virtual base, so that the layers of one window share one) that takes the history of
// its parent window when it has none of its own, the first time it needs one. A control in
// an editor thus records its commands in the editor's history, and an editor in the
// history of the window around it. When the parent keeps no history, nothing is recorded.
// A window that keeps a history of its own makes it when it is created (CreateCommandLists).
//
// T is a window class: `GetParent()` gives the parent window (a pointer to a polymorphic
// class, null at the top), and `OnDestroy()` is the virtual handler run when the window
// is destroyed. The lists are let go of there; a destroyed window records nothing more.
#include "host/model/RZUndoRedoImp.h"

template <class T>
class RZUndoRedo : public T, public virtual RZUndoRedoImp {
 public:
  using T::T;

 protected:
  void FindCommandLists() override {
    if (destroyed_) {
      return;
    }
    if (auto* window = dynamic_cast<RZUndoRedoImp*>(this->GetParent())) {
      SetCommandLists(window->GetUndoList(), window->GetRedoList());
    }
  }

  void OnDestroy() override {
    FreeCommandLists();
    destroyed_ = true;
    T::OnDestroy();
  }

 private:
  bool destroyed_ = false;
};
