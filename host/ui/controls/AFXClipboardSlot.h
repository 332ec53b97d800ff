#pragma once
// Where the controls cut, copy and paste: one text and one picture for the process. It
// stands behind this small interface so that the system clipboard can take its place.
#include <optional>
#include <string>

#include "host/ui/paint/AfxCanvas.h"

class AFXClipboardSlot {
 public:
  virtual ~AFXClipboardSlot() = default;

  virtual void SetText(const std::string& text) = 0;
  virtual std::optional<std::string> GetText() const = 0;
  virtual void SetPicture(const AfxCanvas& picture) = 0;
  // An invalid canvas when the slot holds no picture.
  virtual AfxCanvas GetPicture() const = 0;

  // The slot in force: an in-process one unless another was installed.
  static AFXClipboardSlot& Current();
  // Installs `slot` (null: the in-process one); returns the previous one.
  // Requires: `slot` outlives its installation.
  static AFXClipboardSlot* SetCurrent(AFXClipboardSlot* slot);
};
