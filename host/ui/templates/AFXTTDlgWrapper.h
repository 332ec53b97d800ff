#pragma once
// A dialog with a tooltip control: when the dialog initialises, every child with a positive
// control id gets a tool whose text is the string resource numbered 500 above that id, and
// the mouse messages of the dialog and of every window in it are relayed to the tooltip
// control.
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/controls/CToolTipCtrl.h"
#include "host/ui/resources/RZResources.h"

template <class T>
class AFXTTDlgWrapper : public T {
 public:
  static constexpr unsigned kToolTipStringOffset = 500;

  using T::T;

  CToolTipCtrl& GetToolTip() { return toolTip_; }
  const CToolTipCtrl& GetToolTip() const { return toolTip_; }

 protected:
  int OnCreate(const AFXCreateParams& params) override {
    toolTip_.Create(this);
    return T::OnCreate(params);
  }
  bool OnInitDialog() override {
    const bool result = T::OnInitDialog();
    for (std::size_t i = 0; i < T::GetChildCount(); ++i) {
      CWnd* child = T::GetChild(i);
      const int id = static_cast<int>(child->GetDlgCtrlID());
      if (id > 0 && id != 0xFFFF) toolTip_.AddTool(child, RZResources::Instance().LoadString(id + kToolTipStringOffset));
    }
    return result;
  }
  bool PreTranslateMessage(const AFXMessage& message) override {
    if (message.IsMouse()) {
      CWnd* target = AFXEventQueue::Instance().GetInputTarget();
      toolTip_.RelayEvent(message, target != nullptr ? target : this);
    }
    return T::PreTranslateMessage(message);
  }

 private:
  CToolTipCtrl toolTip_;
};
