/*
 * Places three tooltip tools on each of up to kMaxRows visible rows and finds the row behind a
 * kind tool again. Register first works out the rectangles and texts, compares them with those
 * last placed, and rebuilds the tools only when they differ. Kind tools are added without a text;
 * GetKindToolRow leads from a tool id to the row now under it, and KindTipString chooses the
 * string. Create must come before Register, and Relay feeds the control its mouse messages.
 */
#include "table/RZRowToolTips.h"

#include <algorithm>

#include "host/model/RZMenuItem.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/grid/AFXTableControl.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"

unsigned RZRowToolTips::KindTipString(char kind, int link) {
  switch (kind) {
    case kIngredientLine:
      // The link counts only for ingredient lines; every value other than 0 and kNutritionRemoved
      // means linked.
      if (link == 0) return kStrIngredientTip;
      return link == kNutritionRemoved ? kStrRemovedIngredientTip : kStrLinkedIngredientTip;
    case kRecipeLine:
      return kStrRecipeTip;
    case kSubtitleLine:
      return kStrSubtitleTip;
    case kTextLine:
      return kStrTextTip;
    default:
      return 0;
  }
}

void RZRowToolTips::Create(AFXTableControl& table) { control_.Create(&table); }

std::string RZRowToolTips::Cut(const std::string& text) const { return RZTruncateChars(text, maxChars_); }

void RZRowToolTips::RemoveAll() {
  control_.RemoveAllTools();
  toolIds_.clear();
  kindToolRects_.clear();
  // Without this reset, a later Register with the same rectangles would take the removed tools for
  // still present.
  placed_ = Placement();
}

void RZRowToolTips::Register(AFXTableControl& table, unsigned popupCol, unsigned numberCol, unsigned kindCol) {
  const RZPreferences& prefs = RZPreferences::Instance();
  Placement placement;
  // With too few columns, or no cell hit at the top, the placement stays empty, and any tools
  // placed earlier are removed below.
  if (table.GetColCount() >= std::max({popupCol, numberCol, kindCol})) {
    const CRect client = table.GetClientRect();
    AFXCell top;
    if (table.GetCellHitBy(CPoint(table.GetColLeft(numberCol), 0), top)) {
      const RZResources& resources = RZResources::Instance();
      placement.popupTip = Cut(resources.LoadString(kStrPopupTip));
      placement.numberTip = Cut(resources.LoadString(kStrNumberTip));
      // kMaxRows is 9349 - 9300 = 49, so the last pop-up id is 9348, just under the first
      // row-number id.
      for (unsigned k = 0, row = top.row; k < kMaxRows && row <= table.GetRowCount(); ++k, ++row) {
        CRect popup;
        CRect number;
        CRect kind;
        table.GetLocalCellRect(AFXCell(row, popupCol), popup);
        // Rows are walked downwards, so the first one starting at or below the client bottom ends
        // the walk; a partly visible row still gets its tools.
        if (popup.top >= client.bottom) break;
        table.GetLocalCellRect(AFXCell(row, numberCol), number);
        table.GetLocalCellRect(AFXCell(row, kindCol), kind);
        placement.rects.insert(placement.rects.end(), {popup, number, kind});
      }
    }
  }
  if (placement == placed_) {
    // The same tools again: making them anew would only forget the tool under the mouse.
    control_.ForgetHover();
  } else {
    RemoveAll();
    // Each row owns three rectangles in the order pop-up, number, kind: k = 2 uses entries 6, 7
    // and 8 and the ids 9302, 9351 and 9473.
    for (unsigned k = 0; 3 * k < placement.rects.size(); ++k) {
      const CRect& kind = placement.rects[3 * k + 2];
      control_.AddTool(&table, kFirstPopupTool + k, placement.rects[3 * k], placement.popupTip);
      control_.AddTool(&table, kFirstNumberTool + k, placement.rects[3 * k + 1], placement.numberTip);
      control_.AddTool(&table, kFirstKindTool + k, kind);
      toolIds_.insert(toolIds_.end(), {kFirstPopupTool + k, kFirstNumberTool + k, kFirstKindTool + k});
      kindToolRects_.push_back(kind);
    }
    // Stored last, because RemoveAll resets placed_ and the loop still reads the placement.
    placed_ = std::move(placement);
  }
  // Set on both paths, so changed preferences take effect even when the tools stay.
  control_.Activate(prefs.GetInteger(kPrefTooltipsOff) == 0);
  control_.SetDelayTime(static_cast<int>(prefs.GetInteger(kPrefTooltipDelay)));
}

unsigned RZRowToolTips::GetKindToolRow(const AFXTableControl& table, unsigned id) const {
  // The lower bound is tested first, since the unsigned subtraction would wrap for a smaller id.
  if (id < kFirstKindTool || id - kFirstKindTool >= kindToolRects_.size()) return 0;
  AFXCell cell;
  return table.GetCellHitBy(kindToolRects_[id - kFirstKindTool].CenterPoint(), cell) ? cell.row : 0;
}

void RZRowToolTips::Relay(const AFXMessage& message, AFXTableControl& table) {
  switch (message.kind) {
    case AFXMsg::kMouseMove:
    case AFXMsg::kLButtonDown:
    case AFXMsg::kLButtonUp:
    case AFXMsg::kRButtonDown:
    case AFXMsg::kRButtonUp:
    case AFXMsg::kMButtonDown:
    case AFXMsg::kMButtonUp: {
      // The message's point belongs to the window it is for: the table or its editor.
      CWnd* target = AFXEventQueue::Instance().GetInputTarget();
      control_.RelayEvent(message, target != nullptr ? target : &table);
      break;
    }
    default:
      break;
  }
}
