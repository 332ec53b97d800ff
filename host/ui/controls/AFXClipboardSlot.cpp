#include "host/ui/controls/AFXClipboardSlot.h"

namespace {

// The slot of the process until the system clipboard stands in: holds one text or one
// picture, each replacing the other, as a clipboard holds one content.
class ProcessSlot : public AFXClipboardSlot {
 public:
  void SetText(const std::string& text) override {
    text_ = text;
    picture_.Clear();
  }
  std::optional<std::string> GetText() const override { return text_; }
  void SetPicture(const AfxCanvas& picture) override {
    picture_ = picture;
    text_.reset();
  }
  AfxCanvas GetPicture() const override { return picture_; }

 private:
  std::optional<std::string> text_;
  AfxCanvas picture_;
};

AFXClipboardSlot* current = nullptr;

}  // namespace

AFXClipboardSlot& AFXClipboardSlot::Current() {
  static ProcessSlot process;
  return current != nullptr ? *current : process;
}

AFXClipboardSlot* AFXClipboardSlot::SetCurrent(AFXClipboardSlot* slot) {
  AFXClipboardSlot* previous = current;
  current = slot;
  return previous;
}
