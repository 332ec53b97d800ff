/*
 * Keeps preferences that were set or loaded in a map by id, over a table of built-in defaults that
 * answers for ids the map lacks. The default also fixes a preference's type: AttachStore decodes
 * each stored value against it and checks the range before the value enters the map. The setters
 * all meet in Store, which updates the map, then the attached store, and then tells the observers.
 */
#include "host/model/RZPreferences.h"

#include "host/model/RZMenuItem.h"
#include "host/rtc/RTCListCodec.h"
#include "host/store/RZStore.h"

namespace {

// A colour is kept as a whole number.
RZPreferences::Value DefaultValue(int id) {
  // The alternative returned here is the preference's type, against which stored values are
  // compared, so whole numbers need the explicit std::int64_t. Changing a preference's alternative
  // makes its already stored values unreadable, and they fall back to the default.
  switch (id) {
    case kPrefDisplayFont: return RZFontInfo{"Sans", 13, 400};
    case kPrefHeadingFont: return RZFontInfo{"Sans", 15, 700};
    case kPrefDialogFont: return RZFontInfo{"Sans", 12, 400};
    case kPrefListFont: return RZFontInfo{"Sans", 12, 400};
    case kPrefLabelFont: return RZFontInfo{"Sans", 12, 700};
    case kPrefButtonFont: return RZFontInfo{"Sans", 12, 400};
    case kPrefTabFont: return RZFontInfo{"Sans", 12, 400};
    case kPrefBackgroundColor: return std::int64_t{0xF4F1EC};
    case kPrefTextColor: return std::int64_t{0x202020};
    case kPrefGridColor: return std::int64_t{0xC8C0B4};
    case kPrefButtonColor: return std::int64_t{0xE6E0D8};
    case kPrefPressedColor: return std::int64_t{0xC9BFB2};
    case kPrefLabelTextColor: return std::int64_t{0x3A3A3A};
    case kPrefDisabledTextColor: return std::int64_t{0x909090};
    case kPrefTabTextColor: return std::int64_t{0x202020};
    case kPrefFirstWeekday: return std::int64_t{1};
    case kPrefSelectedBackColor: return std::int64_t{0xE8C9A0};
    case kPrefWindowBackgroundColor: return std::int64_t{0xFFFFFF};
    case kPrefFrameLightColor: return std::int64_t{0xF0F0F0};
    case kPrefFrameHighlightColor: return std::int64_t{0xFFFFFF};
    case kPrefFrameShadowColor: return std::int64_t{0xA0A0A0};
    case kPrefFrameDarkShadowColor: return std::int64_t{0x696969};
    case kPrefEditorColor: return std::int64_t{0xFFFFF0};
    case kPrefCalendarDaysToKeep: return std::int64_t{365};
    case kPrefTooltipsOff: return std::int64_t{0};
    case kPrefTooltipDelay: return std::int64_t{500};
    case kPrefFastFill: return std::int64_t{1};
    case kPrefDefaultItemType: return std::int64_t{kRecipeLine};
    case kPrefSaveConfirmationOff: return std::int64_t{0};
    case kPrefPublishing: return std::int64_t{1};
    case kPrefLastMenu: return std::string();
    // An unknown id still gets a value, so callers need no error path; IsSound refuses such an id
    // when it comes from the store.
    default: return std::int64_t{0};
  }
}

bool Within(std::int64_t value, std::int64_t low, std::int64_t high) { return value >= low && value <= high; }

// What a stored preference may hold. The store is a file from outside and the windows
// compute with these values (a font height times a line count, days to keep times a day's
// seconds): a value of another kind, out of its range, or of an id no preference has is
// refused, and the preference keeps its default.
bool IsSound(int id, const RZPreferences::Value& value) {
  // Settles the type first, so that the checks below need to look only at ranges.
  if (value.index() != DefaultValue(id).index()) {
    return false;
  }
  if (const auto* font = std::get_if<RZFontInfo>(&value)) {
    return Within(static_cast<std::int64_t>(font->face.size()), 1, 63) && Within(font->height, 6, 144) &&
           Within(font->weight, 1, 1000);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    return text->size() <= 1024;
  }
  // Neither a font nor a text, so the integer alternative is the one left and this get cannot
  // throw.
  const std::int64_t number = std::get<std::int64_t>(value);
  switch (id) {
    case kPrefBackgroundColor:
    case kPrefTextColor:
    case kPrefGridColor:
    case kPrefButtonColor:
    case kPrefPressedColor:
    case kPrefLabelTextColor:
    case kPrefDisabledTextColor:
    case kPrefTabTextColor:
    case kPrefSelectedBackColor:
    case kPrefWindowBackgroundColor:
    case kPrefFrameLightColor:
    case kPrefFrameHighlightColor:
    case kPrefFrameShadowColor:
    case kPrefFrameDarkShadowColor:
    // The mask lets through the low 24 bits and bit 25. 0x02C8C0B4 passes, 0x01C8C0B4 is refused
    // for bit 24, and a negative number is refused for its high bits.
    case kPrefEditorColor: return (number & ~std::int64_t{0x02FFFFFF}) == 0;  // RGB, maybe palette-relative
    case kPrefFirstWeekday: return Within(number, 0, 6);
    case kPrefCalendarDaysToKeep: return Within(number, 0, 36500);
    case kPrefTooltipDelay: return Within(number, 0, 60000);
    case kPrefTooltipsOff:
    case kPrefFastFill:
    case kPrefSaveConfirmationOff:
    case kPrefPublishing: return Within(number, 0, 1);
    case kPrefDefaultItemType:
      return number == 0 || number == kIngredientLine || number == kRecipeLine || number == kSubtitleLine ||
             number == kTextLine;
    default: return false;
  }
}

// A stored value is a property list: (kind, 0) tells which alternative, then its fields.
constexpr RTCTag kValueKind = RTCMakeTag("kind");
constexpr RTCTag kValueField = RTCMakeTag("fild");

RZBytes EncodeValue(const RZPreferences::Value& value) {
  RTCPropertyList list;
  // The variant's index is what gets stored, so reordering the alternatives of Value would change
  // the meaning of values already kept; a new alternative belongs at the end.
  list.SetInteger(kValueKind, 0, static_cast<std::int64_t>(value.index()));
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    list.SetInteger(kValueField, 0, *number);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    list.SetText(kValueField, 0, *text);
  } else {
    const auto& font = std::get<RZFontInfo>(value);
    // A font takes four fields under one tag, told apart by index: Sans, 13, 400 and not italic
    // become "Sans", 13, 400 and 0 at 0 to 3. DecodeValue reads the same positions.
    list.SetText(kValueField, 0, font.face);
    list.SetInteger(kValueField, 1, font.height);
    list.SetInteger(kValueField, 2, font.weight);
    list.SetInteger(kValueField, 3, font.italic ? 1 : 0);
  }
  return RTCEncodeList(list);
}

// Gives false, leaving `into` as it was, for bytes that do not decode to a sound value of
// preference `id` (of the same alternative as `into`, its default).
bool DecodeValue(int id, const RZBytes& bytes, RZPreferences::Value& into) {
  RTCPropertyList list;
  // The fallback of -1 equals no variant index, so a list without a kind is refused like one of
  // the wrong kind.
  if (!RTCDecodeList(bytes, list).ok() ||
      list.GetInteger(kValueKind, 0, -1) != static_cast<std::int64_t>(into.index())) {
    return false;
  }
  RZPreferences::Value read;
  if (std::holds_alternative<std::int64_t>(into)) {
    read = list.GetInteger(kValueField, 0);
  } else if (std::holds_alternative<std::string>(into)) {
    read = list.GetText(kValueField, 0);
  } else {
    // The numbers are checked at their stored width: a height beyond int is refused, not cut.
    const std::int64_t height = list.GetInteger(kValueField, 1, 13);
    const std::int64_t weight = list.GetInteger(kValueField, 2, 400);
    if (!Within(height, 6, 144) || !Within(weight, 1, 1000)) {
      return false;
    }
    // The casts lose nothing after the range checks above. A missing height or weight was read as
    // 13 or 400; an empty face is refused by IsSound below.
    read = RZFontInfo{list.GetText(kValueField, 0), static_cast<int>(height), static_cast<int>(weight),
                      list.GetInteger(kValueField, 3) != 0};
  }
  if (!IsSound(id, read)) {
    return false;
  }
  // The target is touched only after every check has passed, which is how a refused value leaves
  // the default in place.
  into = std::move(read);
  return true;
}

}  // namespace

RZPreferences& RZPreferences::Instance() {
  static RZPreferences preferences;
  return preferences;
}

RZPreferences::RZPreferences() = default;

RZFontInfo RZPreferences::GetFont(RZPrefID id) const {
  // Get returns a copy, so the pointer below points into this local and the result must be copied
  // out before returning. An id that holds another kind gives a default RZFontInfo; the other
  // getters give 0 or an empty text.
  const Value value = Get(id);
  const auto* font = std::get_if<RZFontInfo>(&value);
  return font ? *font : RZFontInfo();
}

std::uint32_t RZPreferences::GetColor(RZPrefID id) const { return static_cast<std::uint32_t>(GetInteger(id)); }

std::int64_t RZPreferences::GetInteger(RZPrefID id) const {
  const Value value = Get(id);
  const auto* number = std::get_if<std::int64_t>(&value);
  return number ? *number : 0;
}

std::string RZPreferences::GetText(RZPrefID id) const {
  const Value value = Get(id);
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

RTCStatus RZPreferences::SetFont(RZPrefID id, const RZFontInfo& font) { return Store(id, font); }
RTCStatus RZPreferences::SetColor(RZPrefID id, std::uint32_t color) { return Store(id, std::int64_t{color}); }
RTCStatus RZPreferences::SetInteger(RZPrefID id, std::int64_t value) { return Store(id, value); }
RTCStatus RZPreferences::SetText(RZPrefID id, const std::string& text) { return Store(id, text); }

RZPreferences::Value RZPreferences::Get(RZPrefID id) const {
  const auto found = values_.find(id);
  return found == values_.end() ? DefaultValue(id) : found->second;
}

RTCStatus RZPreferences::Store(RZPrefID id, Value value) {
  // Compares with the value in effect, default included, so setting a preference to the default it
  // already shows neither writes nor broadcasts.
  if (Get(id) == value) {
    return RTCStatus::OK();
  }
  // The map changes before the store is tried, so the new value holds even when saving fails, and
  // before Notify, so observers that read the preference get the new value.
  values_[id] = value;
  const RTCStatus status =
      store_ ? store_->SavePreferences({{static_cast<int>(id), EncodeValue(value)}}) : RTCStatus::OK();
  RZPrefsChanged notice(nullptr, {static_cast<int>(id)});
  Notify(notice);
  return status;
}

void RZPreferences::AttachStore(RZStore* store) {
  store_ = store;
  // Values from an earlier store, or set while there was none, must not show through where the new
  // store has no entry.
  values_.clear();
  if (!store_) {
    return;
  }
  for (const auto& [id, bytes] : store_->LoadPreferences()) {
    // Starts from the default because DecodeValue takes the expected alternative from it.
    Value value = DefaultValue(id);
    if (DecodeValue(id, bytes, value)) {
      values_[id] = value;
    }
  }
}

void RZPreferences::ResetToDefaults() {
  // Clears memory only: the store stays attached and its entries stay as they are, so attaching it
  // again brings the stored values back.
  values_.clear();
}
