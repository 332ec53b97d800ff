#pragma once
// A painted background for a window: a colour (the preferences' background colour until one
// is set) and optionally a picture tiled over it. Labels, buttons and the dialog itself ask
// for their background and get the same brush, so that they sit on it.
#include "host/model/RZPreferences.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/paint/AFXBrush.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/paint/AfxCanvas.h"
#include "host/ui/paint/CDC.h"

template <class T>
class AFXBackground : public T {
 public:
  using T::T;

  void SetBackgroundColor(COLORREF color) {
    brush_ = AFXBrush(color);
    T::Invalidate();
  }
  COLORREF GetBackgroundColor() const { return brush_.GetColor(); }
  const AFXBrush& GetBackgroundBrush() const { return brush_; }
  void SetBackgroundPicture(const AfxCanvas& picture) {
    picture_ = picture;
    T::Invalidate();
  }

 protected:
  bool OnEraseBkgnd(CDC* dc) override {
    const CRect client = T::GetClientRect();
    dc->FillRect(client, brush_);
    picture_.Tile(*dc, client);
    return true;
  }
  AFXBrush* OnCtlColor(CDC* dc, CWnd* control, unsigned kind) override {
    if (kind == CTLCOLOR_STATIC || kind == CTLCOLOR_BTN || kind == CTLCOLOR_DLG) return &brush_;
    return T::OnCtlColor(dc, control, kind);
  }

 private:
  AFXBrush brush_{AFXPreferredColor(kPrefBackgroundColor)};
  AfxCanvas picture_;
};
