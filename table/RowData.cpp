/*
 * Builds and copies the record of one table row. A new row starts with the preferences' display
 * font and colours, while a copied or assigned row takes those of its source, together with the
 * object and its client.
 */
#include "table/RowData.h"

#include <utility>

#include "host/model/RZPreferences.h"
#include "host/ui/paint/AFXPreferredColor.h"

namespace {

// Colours from the preferences are palette-relative.

}  // namespace

RowData::RowData(std::string text, std::int32_t level, char kind, std::int32_t dateOrTime)
    : font(RZPreferences::Instance().GetFont(kPrefDisplayFont)),
      textColor(AFXPreferredColor(kPrefTextColor)),
      backColor(AFXPreferredColor(kPrefBackgroundColor)),
      selBackColor(AFXPreferredColor(kPrefSelectedBackColor)),
      text(std::move(text)),
      dateOrTime(dateOrTime),
      level(level) {
  // The parameter hides the member of the same name, hence this->.
  this->kind[0] = kind;
}

RowData::RowData(const RowData& other)
    : AFXObserver(other),
      font(other.font),
      textColor(other.textColor),
      backColor(other.backColor),
      selBackColor(other.selBackColor),
      object(other.object),
      text(other.text),
      dateOrTime(other.dateOrTime),
      level(other.level) {
  // The client is carried over in a step of its own, here and in the assignment; a new field has
  // to be added to both.
  object.SetClient(other.object.GetClient());
  kind[0] = other.kind[0];
}

// Unlike the copy constructor, assignment leaves this row's AFXObserver base as it is.
RowData& RowData::operator=(const RowData& other) {
  if (this == &other) {
    return *this;
  }
  font = other.font;
  textColor = other.textColor;
  backColor = other.backColor;
  selBackColor = other.selBackColor;
  object = other.object.Get();
  object.SetClient(other.object.GetClient());
  text = other.text;
  kind[0] = other.kind[0];
  dateOrTime = other.dateOrTime;
  level = other.level;
  return *this;
}
