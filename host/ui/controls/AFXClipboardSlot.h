#pragma once
// Where the controls cut, copy and paste text and pictures: the system clipboard of the
// process (AFXSystemClipboard), so that the rich edits, the media players and the plug-in
// share one clipboard. Each put replaces the whole clipboard content. It stands behind this
// small interface so that a test may put a slot of its own in its place.
//
// The blocks it puts, and reads back as outside input:
// - text: CF_TEXT, the UTF-8 bytes followed by one zero byte; read up to the first zero
//   byte, or the whole block when it has none;
// - pictures: the picture's encoded bytes (PNG or JPEG), under both CF_DIB and CF_BITMAP
//   (CF_DIB read first), decoded by the picture readers; a block that does not decode is
//   refused. Pasting the
//   picture this slot put last gives back that same picture, not a decoded copy of it.
#include <optional>
#include <string>

#include "host/ui/paint/AfxCanvas.h"

class AFXClipboardSlot {
 public:
  virtual ~AFXClipboardSlot() = default;

  virtual void SetText(const std::string& text) = 0;
  // None when the slot holds no text.
  virtual std::optional<std::string> GetText() const = 0;
  // Whether the slot holds text (paste enabling), without reading it.
  virtual bool HasText() const { return GetText().has_value(); }
  // A picture without its encoded bytes cannot be put, and leaves the slot as it was.
  virtual void SetPicture(const AfxCanvas& picture) = 0;
  // An invalid canvas when the slot holds no picture that decodes.
  virtual AfxCanvas GetPicture() const = 0;

  // The slot in force: the system clipboard's unless another was installed.
  static AFXClipboardSlot& Current();
  // Installs `slot` (null: the system clipboard's); returns the previous one.
  // Requires: `slot` outlives its installation.
  static AFXClipboardSlot* SetCurrent(AFXClipboardSlot* slot);
};
