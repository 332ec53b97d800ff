#pragma once
// The tooltips of an editable table's rows: for each row that shows, one tool over its
// pop-up cell, one over its row-number cell (both with a fixed text) and one over its kind
// cell, whose text the table gives when the tip shows, from the row under the tool then
// (the rows may have scrolled since the tools were placed). Tools are numbered per row from
// three bases whose ranges must not meet, so at most kMaxRows rows get tools.
//
// The table creates the tools again whenever the rows that show change (a resize, a
// refill), and relays its mouse messages first, so that the control sees the mouse.
#include <cstddef>
#include <string>
#include <vector>

#include "host/ui/CRect.h"
#include "host/ui/controls/CToolTipCtrl.h"

class AFXTableControl;
struct AFXMessage;

class RZRowToolTips {
 public:
  static constexpr unsigned kFirstPopupTool = 9300;
  static constexpr unsigned kFirstNumberTool = 9349;
  static constexpr unsigned kFirstKindTool = 9471;
  static constexpr unsigned kMaxRows = kFirstNumberTool - kFirstPopupTool;
  // The texts of the pop-up and row-number tools (host strings).
  static constexpr unsigned kStrPopupTip = 9800;
  static constexpr unsigned kStrNumberTip = 9849;
  // The texts of a kind cell by the line's kind (host strings).
  static constexpr unsigned kStrIngredientTip = 9971;
  static constexpr unsigned kStrLinkedIngredientTip = 9972;
  static constexpr unsigned kStrRemovedIngredientTip = 9973;
  static constexpr unsigned kStrRecipeTip = 9974;
  static constexpr unsigned kStrSubtitleTip = 9975;
  static constexpr unsigned kStrTextTip = 9976;

  // Texts are cut to `maxChars` characters.
  explicit RZRowToolTips(std::size_t maxChars) : maxChars_(maxChars) {}

  // The string of a kind cell's tip for a line of `kind` whose ingredient link is `link`;
  // 0 for a line without kind.
  static unsigned KindTipString(char kind, int link);

  // Requires: `table` is the window the tools belong to, before the first Register.
  void Create(AFXTableControl& table);
  // The tools of the rows that show now, with the preferences' activation and delay.
  void Register(AFXTableControl& table, unsigned popupCol, unsigned numberCol, unsigned kindCol);
  void RemoveAll();
  // The row now under the kind tool `id`; 0 when `id` is no kind tool or no row is there.
  unsigned GetKindToolRow(const AFXTableControl& table, unsigned id) const;
  // The string cut to the tips' length.
  std::string Cut(const std::string& text) const;
  // Mouse moves, presses and releases go to the control.
  void Relay(const AFXMessage& message, AFXTableControl& table);

  const CToolTipCtrl& GetControl() const { return control_; }
  const std::vector<unsigned>& GetToolIds() const { return toolIds_; }

 private:
  // The tools as registered: for each row that shows, its pop-up, row-number and kind
  // cells, with the texts of the first two.
  struct Placement {
    std::vector<CRect> rects;
    std::string popupTip;
    std::string numberTip;
    bool operator==(const Placement&) const = default;
  };

  std::size_t maxChars_;
  CToolTipCtrl control_;
  std::vector<unsigned> toolIds_;
  // Where each kind tool is, by its id less kFirstKindTool.
  std::vector<CRect> kindToolRects_;
  Placement placed_;
};
