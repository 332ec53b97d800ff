#include "host/ui/calendar/AFXWeekDayNames.h"

#include <algorithm>

#include "host/rtc/RZRequire.h"
#include "host/ui/paint/AFXFontMetrics.h"
#include "host/ui/paint/CFont.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZText.h"

namespace {

// The first `count` characters of a name, the first one in capitals (the names are French
// lower-case words; only an ASCII first letter needs changing).
std::string Capitalized(const std::string& name, std::size_t count) {
  std::string out = RZTruncateChars(name, count);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace

AFXWeekDayNames::AFXWeekDayNames() {
  for (int day = 0; day < kDayCount; ++day) {
    const std::string full = RZWeekdayName(day, false);
    names_[kFull][day] = full;
    names_[kAbbreviated][day] = RZWeekdayName(day, true);
    names_[kTwoLetters][day] = Capitalized(full, 2);
    names_[kInitial][day] = Capitalized(full, 1);
  }
  Measure(CFont());
}

const std::string& AFXWeekDayNames::GetName(int form, int weekDay) const {
  RZ_REQUIRE(form >= 0 && form < kFormCount && weekDay >= 0 && weekDay < kDayCount);
  return names_[form][weekDay];
}

int AFXWeekDayNames::GetWidth(int form) const {
  RZ_REQUIRE(form >= 0 && form < kFormCount);
  return widths_[form];
}

void AFXWeekDayNames::SetWidth(int form, int width) { widths_[form] = width; }

int AFXWeekDayNames::Measure(const CFont& font) {
  const AFXFontMetrics& metrics = AFXFontMetrics::Current();
  for (int form = 0; form < kFormCount; ++form) {
    int widest = 0;
    for (const std::string& name : names_[form]) widest = std::max(widest, metrics.GetTextWidth(font, name));
    widths_[form] = widest;
  }
  // Every name is one line of the same font, so the tallest is the line height.
  return metrics.GetMetrics(font).tmHeight;
}

int AFXWeekDayNames::ChooseForm(int available) const {
  for (int form = 0; form < kFormCount - 1; ++form) {
    if (widths_[form] <= available) return form;
  }
  return kInitial;
}
