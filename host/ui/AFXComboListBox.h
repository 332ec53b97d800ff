#pragma once
#include <cstdint>

// The colours of a combo box's drop-down list. Its setters are inline, so every module
// that uses them carries them: setting the background or the text colour also sets the
// colour of the selected entry to its inverse (XOR 0xFFFFFF); the selection colours cannot
// be set on their own.
class AFXComboListBox {
 public:
  virtual ~AFXComboListBox() = default;

  void SetBackgroundColor(std::uint32_t color) {
    backgroundColor_ = color;
    selectedBackgroundColor_ = color ^ 0xFFFFFFu;
  }
  void SetTextColor(std::uint32_t color) {
    textColor_ = color;
    selectedTextColor_ = color ^ 0xFFFFFFu;
  }
  void SetSelectionColor(std::uint32_t /*color*/) {}
  void SetSelectedTextColor(std::uint32_t /*color*/) {}

  std::uint32_t GetBackgroundColor() const { return backgroundColor_; }
  std::uint32_t GetSelectedBackgroundColor() const { return selectedBackgroundColor_; }
  std::uint32_t GetTextColor() const { return textColor_; }
  std::uint32_t GetSelectedTextColor() const { return selectedTextColor_; }

 private:
  std::uint32_t backgroundColor_ = 0xFFFFFF;
  std::uint32_t selectedBackgroundColor_ = 0x000000;
  std::uint32_t textColor_ = 0x000000;
  std::uint32_t selectedTextColor_ = 0xFFFFFF;
};
