/*
 * Repaints the mini calendar at once, by Redraw followed by UpdateWindow.
 */
#include "window/RZMealsSimpleCalendarView.h"

void RZMealsSimpleCalendarView::RepaintNow() {
  Redraw();
  UpdateWindow();
}
