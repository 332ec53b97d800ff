/*
 * Checks the table of French week-day names, held in four forms of decreasing length, and the
 * choice of a form for a given pixel width. Measure fills one width per form from a font, GetWidth
 * reads it back, and ChooseForm compares these stored widths with the space available. SetWidth
 * lets a test replace a measured width, so the choice can be checked without depending on a font.
 * Indexes outside the table must stop the program at the call.
 */
#include "host/ui/calendar/AFXWeekDayNames.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/ui/paint/AFXFontMetrics.h"
#include "host/ui/paint/CFont.h"
#include "tests/support/RequireDeath.h"

namespace {

TEST(WeekDayNamesTest, EachDayHasFourFormsFromFullToInitial) {
  const AFXWeekDayNames names;
  struct Case {
    int weekDay;
    const char* full;
    const char* abbreviated;
    const char* twoLetters;
    const char* initial;
  };
  const Case cases[] = {
      {0, "dimanche", "dim.", "Di", "D"}, {1, "lundi", "lun.", "Lu", "L"},
      {2, "mardi", "mar.", "Ma", "M"},    {3, "mercredi", "mer.", "Me", "M"},
      {4, "jeudi", "jeu.", "Je", "J"},    {5, "vendredi", "ven.", "Ve", "V"},
      {6, "samedi", "sam.", "Sa", "S"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(names.GetName(AFXWeekDayNames::kFull, c.weekDay), c.full);
    EXPECT_EQ(names.GetName(AFXWeekDayNames::kAbbreviated, c.weekDay), c.abbreviated);
    EXPECT_EQ(names.GetName(AFXWeekDayNames::kTwoLetters, c.weekDay), c.twoLetters);
    EXPECT_EQ(names.GetName(AFXWeekDayNames::kInitial, c.weekDay), c.initial);
  }
}

TEST(WeekDayNamesTest, MeasuringStoresTheWidestNameOfEachFormAndReturnsTheLineHeight) {
  AFXWeekDayNames names;
  const CFont font("Sans", 20, 700);
  const AFXFontMetrics& metrics = AFXFontMetrics::Current();
  EXPECT_EQ(names.Measure(font), metrics.GetMetrics(font).tmHeight);
  // The expected width is worked out again name by name with the same metrics. Equality with the
  // maximum, beyond the upper bound checked for each day, shows that the stored width belongs to a
  // real name and is not just large enough.
  for (int form = 0; form < AFXWeekDayNames::kFormCount; ++form) {
    int widest = 0;
    for (int day = 0; day < AFXWeekDayNames::kDayCount; ++day) {
      const int width = metrics.GetTextWidth(font, names.GetName(form, day));
      EXPECT_LE(width, names.GetWidth(form));
      widest = std::max(widest, width);
    }
    EXPECT_EQ(names.GetWidth(form), widest) << "form " << form;
  }
}

TEST(WeekDayNamesTest, TheLongestFormThatFitsIsChosen) {
  AFXWeekDayNames names;
  names.SetWidth(AFXWeekDayNames::kFull, 60);
  names.SetWidth(AFXWeekDayNames::kAbbreviated, 30);
  names.SetWidth(AFXWeekDayNames::kTwoLetters, 16);
  names.SetWidth(AFXWeekDayNames::kInitial, 8);
  struct Case {
    int available;
    int form;
  };
  // A form fits when its width equals the space: 60 still takes the full name, 59 falls to the
  // abbreviation. With 0 no form fits, and the initial is used as the last resort.
  const Case cases[] = {
      {100, AFXWeekDayNames::kFull},       {60, AFXWeekDayNames::kFull},
      {59, AFXWeekDayNames::kAbbreviated}, {30, AFXWeekDayNames::kAbbreviated},
      {29, AFXWeekDayNames::kTwoLetters},  {16, AFXWeekDayNames::kTwoLetters},
      {15, AFXWeekDayNames::kInitial},     {0, AFXWeekDayNames::kInitial},
  };
  for (const Case& c : cases) EXPECT_EQ(names.ChooseForm(c.available), c.form) << c.available;
}

TEST(WeekDayNamesTest, NewNamesAreMeasuredInTheDefaultFont) {
  const AFXWeekDayNames names;
  AFXWeekDayNames remeasured;
  // The zero spoils one stored width first, so the comparison below holds only if Measure writes
  // it again.
  remeasured.SetWidth(AFXWeekDayNames::kFull, 0);
  remeasured.Measure(CFont());
  for (int form = 0; form < AFXWeekDayNames::kFormCount; ++form) {
    EXPECT_EQ(names.GetWidth(form), remeasured.GetWidth(form)) << "form " << form;
  }
  EXPECT_GT(names.GetWidth(AFXWeekDayNames::kFull), names.GetWidth(AFXWeekDayNames::kAbbreviated));
  EXPECT_GT(names.GetWidth(AFXWeekDayNames::kAbbreviated), names.GetWidth(AFXWeekDayNames::kInitial));
}

TEST(WeekDayNamesTest, AFormOrADayOutsideTheTableStopsAtTheCall) {
  const AFXWeekDayNames names;
  struct Case {
    int form;
    int weekDay;
  };
  // Each case breaks one bound and keeps the other index at a valid 0, so the stop can only come
  // from that index. The two counts are the first values past the end.
  for (const Case& c : {Case{-1, 0}, Case{AFXWeekDayNames::kFormCount, 0}, Case{0, -1},
                        Case{0, AFXWeekDayNames::kDayCount}}) {
    EXPECT_REQUIRE_STOPS(names.GetName(c.form, c.weekDay)) << c.form << " " << c.weekDay;
  }
  EXPECT_REQUIRE_STOPS(names.GetWidth(-1));
  EXPECT_REQUIRE_STOPS(names.GetWidth(AFXWeekDayNames::kFormCount));
}

}  // namespace
