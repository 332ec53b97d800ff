#pragma once
// A picture button: four pictures, one per state, in this order: up, down (pressed),
// focused, disabled. A state without a picture shows the up picture; a button without
// any shows as a push button.
#include <array>

#include "host/ui/controls/CButton.h"
#include "host/ui/paint/AfxCanvas.h"

class AFXBitmapButton : public CButton {
 public:
  enum State { kUp = 0, kDown = 1, kFocused = 2, kDisabled = 3 };

  // Loads the pictures of type "IMGE" with these ids from the resources (0: none). False
  // when the up picture is missing or unreadable.
  bool LoadBitmaps(unsigned up, unsigned down = 0, unsigned focused = 0, unsigned disabled = 0);
  void SetBitmap(State state, const AfxCanvas& picture) { pictures_[state] = picture; }
  const AfxCanvas& GetBitmap(State state) const { return pictures_[state]; }
  // The state whose picture shows now.
  State GetShownState() const;
  // Makes the button the size of its up picture.
  void SizeToContent();

 protected:
  void PaintPushButton(CDC& dc, const CRect& rect) override;

 private:
  std::array<AfxCanvas, 4> pictures_;
};
