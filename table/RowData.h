#pragma once
// The record behind one row of an editable table: what the row shows, the texts and colours
// with which it is drawn, and a lock on the shown host object. The lock keeps the object
// alive while the row shows it and passes the object's notices on to its client, the owning
// table's observer interface.
#include <cstdint>
#include <string>

#include "host/model/RZRTCObject.h"
#include "host/ui/paint/AFXColor.h"
#include "host/ui/paint/CFont.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"

// What a row is. Code shared by both tables treats the two item levels alike.
enum RZRowLevel : std::int32_t {
  kDayRowLevel = 1,       // the RZDay (meal-plan table)
  kMealRowLevel = 2,      // the RZMenu of a meal (meal-plan table)
  kMealItemRowLevel = 3,  // an RZMenuItem of a meal (meal-plan table)
  kMenuItemRowLevel = 4,  // an RZMenuItem of a menu (menu table)
  kEmptyRowLevel = 5,     // no object (menu table) or the meal above (meal-plan new-item row)
};

constexpr bool IsItemRowLevel(std::int32_t level) {
  return level == kMealItemRowLevel || level == kMenuItemRowLevel;
}

class RowData : public AFXObserver {
 public:
  // The four given fields are stored; the font and the three colours are those of the
  // host's table look in the preferences. Without arguments: the empty row.
  explicit RowData(std::string text = "", std::int32_t level = kEmptyRowLevel, char kind = 0,
                   std::int32_t dateOrTime = -1);
  // Copying takes everything, the lock's client included, and attaches to the same object.
  RowData(const RowData& other);
  // Copies the drawing values, texts and numbers; re-points the lock (the old object is let
  // go, the new one attached) and takes the other lock's client. Self-assignment does nothing.
  RowData& operator=(const RowData& other);
  ~RowData() override = default;

  // The kind as a string: "" for none, "R" for a recipe line.
  const char* GetKind() const { return kind; }
  void SetKind(char value) { kind[0] = value; }
  bool IsEmptyRow() const { return level == kEmptyRowLevel; }

  CFont font;
  COLORREF textColor = 0;
  COLORREF backColor = 0;
  COLORREF selBackColor = 0;
  // An RZDay, an RZMenu or an RZMenuItem, or null.
  AFXPtrLock<RZRTCObject> object;
  std::string text;
  // The item type character ('I', 'R', 'S', 'T' or 0), kept with a terminating zero so that
  // it reads as a string.
  char kind[2] = {0, 0};
  // A date (calendar day rows) or a time of day in seconds (meal rows); -1 for none.
  std::int32_t dateOrTime = -1;
  std::int32_t level = kEmptyRowLevel;
};
