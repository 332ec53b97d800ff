#pragma once
// The large month calendar of the Meals window: six weeks in which each day shows its
// number and, below it, one line per course of the meals planned that day. Selection,
// copy and paste, dragging and dropping are the meals calendar's; this view adds the look
// of the cells, the servings of the selected days (9528), the wheel (the Meals window's
// previous and next period) and the selections it hands to the host's services: page
// design and publishing (the shown days with meals, one section a day, and the recipes of
// their meals as appendix), add to and the shopping list (the days).
#include "calendar/RZMealsCalendar.h"
#include "host/ui/paint/AFXBrush.h"
#include "host/ui/paint/CFont.h"
#include "host/ui/paint/CPen.h"

struct RZAddToParameters;
class RZMenuSelection;

class RZCalendarView : public RZMealsCalendar {
 public:
  // The colours of the cells (0x00BBGGRR).
  static constexpr COLORREF kGridLineColor = 0x6498b4;
  static constexpr COLORREF kGridColumnColor = 0x4a7d99;
  static constexpr COLORREF kHighlightColor = 0xffffff;
  static constexpr COLORREF kSelectedOuterColor = 0xad806b;
  static constexpr COLORREF kSelectedShadowColor = 0x5a4237;
  static constexpr COLORREF kDropOuterColor = 0x365c70;
  static constexpr COLORREF kDropShadowColor = 0x325467;
  static constexpr COLORREF kSelectedFillColor = 0xdeccc3;
  static constexpr COLORREF kStripColor = 0xdeccc3;
  static constexpr COLORREF kBodyColor = 0xe3ecf1;
  static constexpr COLORREF kTodayTextColor = 0x0000ff;
  // How far below a course line the next one starts, in heights of a line.
  static constexpr double kCourseLineSpacing = 1.4;

  RZCalendarView();

  // Whether the shown days (the selected ones, when any is) have meals to design pages
  // for or to publish: enables 57605 and 56035.
  virtual int CanPageDesign();
  virtual void PageDesign();
  virtual int CanPublish();
  // Through the modal service unless the preferences publish without one.
  virtual void Publish();
  // One section a day with meals, titled with its long date, and, when the selection has
  // a simple appendix selection, the recipes of those days' meals in it.
  virtual void FillMenuSelection(RZMenuSelection* selection);

  // Whether the days the services get are not none: enables 56170 and 56037.
  int CanAddTo();
  // The host's add-to dialog; a confirmed shopping list gets the days. Always 1.
  int AddTo(RZAddToParameters* params);
  void AddToShoppingList();

  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override;

 protected:
  // Drags and drops with copy and move; fonts from the preferences.
  int OnCreate(const AFXCreateParams& params) override;
  // Away from the person: the Meals window's previous period (9213); towards: the next (9212).
  bool OnMouseWheel(unsigned flags, int delta, CPoint screenPoint) override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  // The day text of a cell: its number, with the month for the first day of a month and
  // the first column of the first and last weeks.
  std::string DayText(const AFXCell& cell, long date) const;
  void DrawLines(CDC& dc, const AFXCell& cell, const CRect& rect) const;
  // A frame two pixels inside the right and bottom edges with an inner shadow.
  void DrawFrame(CDC& dc, const CRect& rect, const CPen& outer, const CPen& shadow) const;
  // The text once in white one pixel down and right of `rect`, then in `color` in `rect`.
  void DrawEmbossed(CDC& dc, const std::string& text, const CRect& rect, unsigned flags, COLORREF color) const;
  // A menu selection of the service days, tagged as meal plans; with an appendix when asked.
  AFXPtrLock<RZSelection> MakeMenuSelection(bool withAppendix);
  void RunOnMenuSelection(const char* verb);
  void OnSetServings();
  void OnUpdateSetServings(AFXCmdUI* cmdUI);

  CFont displayFont_;
  CFont smallFont_;
  CFont boldFont_;
  CPen gridLinePen_{PS_SOLID, 1, kGridLineColor};
  CPen gridColumnPen_{PS_SOLID, 1, kGridColumnColor};
  CPen highlightPen_{PS_SOLID, 1, kHighlightColor};
  CPen selectedOuterPen_{PS_SOLID, 1, kSelectedOuterColor};
  CPen selectedShadowPen_{PS_SOLID, 1, kSelectedShadowColor};
  CPen dropOuterPen_{PS_SOLID, 1, kDropOuterColor};
  CPen dropShadowPen_{PS_SOLID, 1, kDropShadowColor};
  AFXBrush selectedBrush_{kSelectedFillColor};
  AFXBrush stripBrush_{kStripColor};
  AFXBrush bodyBrush_{kBodyColor};
};
