#pragma once
// What the table base suites share: the menu table (the base's hooks filled for real: row r
// shows the menu's item r - 1; columns 1 pop-up, 2 row number, 3 kind, 4 text) with counters
// on those hooks, a window to hold it, a fresh store, the plug-in's resources, an empty
// clipboard, and helpers to find cells and count notices.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordReader.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"
#include "resources/RZMealsResources.h"
#include "resources/TableBaseResources.h"
#include "menu/RZMenuTable.h"
#include "table/RZListTableBase.h"
#include "tests/table/PluginTableFixture.h"
#include "tests/host/ui/grid/GridTestSupport.h"

// The menu table, the base's first user, with counters on the hooks the base calls so that
// the suites can tell what the base did. The nutrition commands are recorded instead of run:
// the base only routes them. Where the menu table adds to the base, the double keeps the
// base's own behaviour (four members below); the menu table's suites test what it adds.
class ItemsTable : public RZMenuTable {
 public:
  using RZListTableBase::GetRowItem;
  using RZListTableBase::icons;
  using RZListTableBase::popupArrow;
  using RZListTableBase::rows;

  void FillRows() override {
    ++fills;
    RZMenuTable::FillRows();
  }
  void SetCellData(const AFXCell& cell, std::optional<std::string> text) override {
    ++cellWrites;
    RZMenuTable::SetCellData(cell, std::move(text));
  }
  void DeleteSelectedLines() override {
    RZMenuTable::DeleteSelectedLines();
    ++deletions;
  }
  int InsertClipboardRefs(RZRecordReader& records, unsigned row, unsigned col, bool takeSnapshot,
                          bool inPlace) override {
    insertedTags.push_back(records.PeekFirstTag());
    return RZMenuTable::InsertClipboardRefs(records, row, col, takeSnapshot, inPlace);
  }
  // The base's own: a line change without the menu table's undo step around it, the embed
  // without it, and the cells without the menu table's grid lines.
  bool RecordLineChange(unsigned labelId, const std::function<bool()>& change) override {
    return RZListTableBase::RecordLineChange(labelId, change);
  }
  int EmbedRecipe() override { return RZListTableBase::EmbedRecipe(); }
  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override {
    if (pastRows) return;
    if (cell.col == kPopupCol) popupArrow.Draw(dc, CPoint(rect.left, rect.top));
    if (cell.col == kNumberCol) DrawRowNumberCell(dc, cell, rect);
    if (cell.col == kKindCol) DrawKindCell(dc, cell, rect);
    if (cell.col == kTextCol) DrawTextCell(dc, cell, rect);
  }

  void CreateNutritionLink() override { commands.push_back("CreateNutritionLink"); }
  void RemoveNutritionFunction() override { commands.push_back("RemoveNutritionFunction"); }
  void ResetNutritionFunction() override { commands.push_back("ResetNutritionFunction"); }

  int fills = 0;
  int cellWrites = 0;
  int deletions = 0;
  std::vector<std::string> commands;
  // The first tag of each record stream inserted.
  std::vector<RTCTag> insertedTags;

 protected:
  // The base's press: a drag may start on any selected cell, not only in the row numbers.
  void OnLButtonDown(unsigned flags, CPoint point) override { RZListTableBase::OnLButtonDown(flags, point); }
};

// A fresh store, the plug-in's resources, fonts and colours of its own for each preference
// role, an empty clipboard, and the items table in a window (its parent), showing a stored
// menu of four servings.
class BaseTableTest : public PluginTableFixture {
 protected:
  static constexpr COLORREF kRowBack = 0x00F0F0F0;
  static constexpr COLORREF kRowSelected = 0x00C08040;
  static constexpr COLORREF kTextColor = 0x00102030;
  static constexpr COLORREF kButton = 0x00D0D0D0;
  static constexpr COLORREF kPressed = 0x00A0A0A0;

  void SetUp() override {
    PluginTableFixture::SetUp();
    RZPreferences& prefs = RZPreferences::Instance();
    prefs.SetFont(kPrefDisplayFont, RZFontInfo{"Display", 14, 400, false});
    prefs.SetColor(kPrefBackgroundColor, kRowBack);
    prefs.SetColor(kPrefSelectedBackColor, kRowSelected);
    prefs.SetColor(kPrefTextColor, kTextColor);
    prefs.SetColor(kPrefButtonColor, kButton);
    prefs.SetColor(kPrefPressedColor, kPressed);
    prefs.SetInteger(kPrefDefaultItemType, 'T');
    host_ = std::make_unique<HostWindow>(CRect(0, 0, 400, 320));
    table_ = RZMenuTable::CreateTable<ItemsTable>(CRect(0, 0, 300, 300), host_.get(), 200);
    ASSERT_NE(table_, nullptr);
    menu_ = MakeMenu("Menu de la semaine", 4);
    table_->SetDocument(menu_);
  }

  void TearDown() override {
    table_ = nullptr;
    host_.reset();
    menu_ = nullptr;
    PluginTableFixture::TearDown();
  }


  // Appends a line to the menu and refills the table.
  AFXPtrLock<RZMenuItem> AddLine(char kind, const std::string& text) {
    AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
    item->SetType(kind);
    item->SetText(text);
    table_->FillRows();
    return item;
  }

  // The middle of a cell, in the table's client coordinates.
  CPoint At(unsigned row, unsigned col) const { return CellCenter(*table_, row, col); }

  // The state the table's update handler gives the command.
  AFXCmdUI Update(unsigned command) {
    AFXCmdUI state(command);
    table_->OnCmdMsg(command, 0, &state);
    return state;
  }
  bool Enabled(unsigned command) { return Update(command).GetEnabled().value_or(false); }

  void SelectRows(std::initializer_list<unsigned> rows) { SelectOnly(*table_, rows); }

  std::vector<std::string> MenuTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < menu_->GetItemCount(); ++i) texts.push_back(menu_->GetItem(i)->GetText());
    return texts;
  }

  std::unique_ptr<HostWindow> host_;
  ItemsTable* table_ = nullptr;
  AFXPtrLock<RZMenu> menu_;

 private:
};
