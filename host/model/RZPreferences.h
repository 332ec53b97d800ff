#pragma once
// The host's preferences: fonts, colours and switches that the windows read by role. One
// object per process, kept in the store; a change broadcasts RZPrefsChanged with the ids
// that changed.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "host/model/RZFontInfo.h"
#include "host/rtc/RTCStatus.h"
#include "observe/AFXSubject.h"

class RZStore;

// Preference ids. The numbers are stored; never renumber one.
enum RZPrefID : int {
  // Fonts.
  kPrefDisplayFont = 1,
  kPrefHeadingFont = 2,
  kPrefDialogFont = 3,
  kPrefListFont = 4,
  kPrefLabelFont = 5,
  kPrefButtonFont = 6,
  kPrefTabFont = 7,
  // Colours (32-bit RGB, 0x00BBGGRR).
  kPrefBackgroundColor = 8,
  kPrefTextColor = 9,
  kPrefGridColor = 10,
  kPrefButtonColor = 11,
  kPrefPressedColor = 12,
  kPrefLabelTextColor = 13,
  kPrefDisabledTextColor = 14,
  kPrefTabTextColor = 15,
  // The first day of the week, 0 = Sunday.
  kPrefFirstWeekday = 16,
  kPrefSelectedBackColor = 17,
  kPrefWindowBackgroundColor = 18,
  kPrefFrameLightColor = 19,      // the four colours of three-dimensional frames
  kPrefFrameHighlightColor = 20,
  kPrefFrameShadowColor = 21,
  kPrefFrameDarkShadowColor = 22,
  kPrefEditorColor = 23,
  // Switches and values.
  kPrefCalendarDaysToKeep = 30,   // past calendar days kept when the Meals window closes
  kPrefTooltipsOff = 31,          // non-zero: no tooltips
  kPrefTooltipDelay = 32,         // milliseconds
  kPrefFastFill = 33,             // non-zero: the ingredient fast-fill list is offered
  kPrefDefaultItemType = 34,      // the kind character of a new line ('I', 'R', 'S', 'T' or 0)
  kPrefSaveConfirmationOff = 35,  // non-zero: save without asking
  kPrefPublishing = 36,           // 0: publish through the modal service
  kPrefLastMenu = 37,             // the name of the menu that recipes were last added to
};

class RZPreferences : public AFXSubject {
 public:
  using Value = std::variant<std::int64_t, std::string, RZFontInfo>;

  static RZPreferences& Instance();

  RZFontInfo GetFont(RZPrefID id) const;
  std::uint32_t GetColor(RZPrefID id) const;
  std::int64_t GetInteger(RZPrefID id) const;
  std::string GetText(RZPrefID id) const;

  // Each setter takes the value and, when it changed, writes it to the store and
  // broadcasts RZPrefsChanged naming it. A value the store refuses still holds for this
  // run; the status says why it could not be kept.
  RTCStatus SetFont(RZPrefID id, const RZFontInfo& font);
  RTCStatus SetColor(RZPrefID id, std::uint32_t color);
  RTCStatus SetInteger(RZPrefID id, std::int64_t value);
  RTCStatus SetText(RZPrefID id, const std::string& text);

  // The conveniences the windows use most.
  int GetFirstWeekday() const { return static_cast<int>(GetInteger(kPrefFirstWeekday)); }
  int GetCalendarDaysToKeep() const { return static_cast<int>(GetInteger(kPrefCalendarDaysToKeep)); }
  std::string GetLastMenu() const { return GetText(kPrefLastMenu); }
  RTCStatus SetLastMenu(const std::string& name) { return SetText(kPrefLastMenu, name); }

  // Loads the stored values (unknown, malformed or out-of-range ones keep their defaults)
  // and keeps the store for later changes; with null, changes stay in memory.
  void AttachStore(RZStore* store);
  // Puts every preference back to its default, without broadcasting (for tests).
  void ResetToDefaults();

 private:
  RZPreferences();
  RTCStatus Store(RZPrefID id, Value value);
  Value Get(RZPrefID id) const;

  std::map<int, Value> values_;
  RZStore* store_ = nullptr;
};
