/*
 * Serves control tests as a parent whose public fields are both log and settings: commands and
 * tooltip requests are appended as they arrive, while the tooltip, colour and key answers count
 * only once a test fills them in.
 */
#pragma once
// A top-level window for control tests: it hosts the controls and records the
// notifications they send it, and answers tooltip-text and colour requests as told.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/ui/AFXCreateParams.h"
#include "host/ui/CWnd.h"
#include "host/ui/paint/AFXBrush.h"

class RecordingParent : public CWnd {
 public:
  struct Notice {
    unsigned id;
    int code;
    // Lets a test compare the whole list of notices, order included, in one expectation.
    bool operator==(const Notice&) const = default;
  };

  RecordingParent() { CreateEx(AFXCreateParams{"", "test", WS_VISIBLE, CRect(0, 0, 400, 300), 0}); }

  template <class T>
  T* Add(unsigned id, unsigned style, const CRect& rect, const std::string& text = std::string()) {
    return CreateChild(std::make_unique<T>(), AFXCreateParams{"", text, WS_VISIBLE | style, rect, id});
  }

  std::vector<Notice> notices;
  std::vector<unsigned> toolTipRequests;
  std::string toolTipAnswer;
  std::optional<AFXBrush> editBrush;
  // Optional, so that 0 or a negative number can be a real answer; unset leaves the key to CWnd.
  std::optional<long> vkeyAnswer;

 protected:
  bool OnCommand(unsigned id, int code, CWnd* control) override {
    notices.push_back({id, code});
    return CWnd::OnCommand(id, code, control);
  }
  bool OnNeedToolTipText(AFXToolTipRequest& request) override {
    toolTipRequests.push_back(request.id);
    request.text = toolTipAnswer;
    return !toolTipAnswer.empty();
  }
  AFXBrush* OnCtlColor(CDC* dc, CWnd* control, unsigned kind) override {
    // The pointer leads into this object, so the brush must stay set while the control paints with
    // it.
    if (kind == CTLCOLOR_EDIT && editBrush) return &*editBrush;
    return CWnd::OnCtlColor(dc, control, kind);
  }
  int OnVKeyToItem(unsigned key, CWnd* listBox, unsigned caret) override {
    return vkeyAnswer ? static_cast<int>(*vkeyAnswer) : CWnd::OnVKeyToItem(key, listBox, caret);
  }
};
