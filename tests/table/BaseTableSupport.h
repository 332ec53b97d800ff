#pragma once
// What the table base suites share: a small editable table over one menu that fills the
// base's hooks as the menu table does (row r shows the menu's item r - 1, at least 12 rows;
// columns 1 pop-up, 2 row number, 3 kind, 4 text), a window to hold it, a fresh store, the
// plug-in's resources, an empty clipboard, and helpers to find cells and count notices.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "table/RZListTableBase.h"
#include "tests/table/PluginTableFixture.h"
#include "tests/host/ui/grid/GridTestSupport.h"

// The base's hooks filled as the menu table fills them, kept small.
class ItemsTable : public RZListTableBase {
 public:
  static constexpr unsigned kPopupCol = 1;
  static constexpr unsigned kNumberCol = 2;
  static constexpr unsigned kKindCol = 3;
  static constexpr unsigned kTextCol = 4;
  static constexpr unsigned kMinRows = 12;

  ItemsTable() {
    popupCol = kPopupCol;
    numberCol = kNumberCol;
    kindCol = kKindCol;
    textCol = kTextCol;
    SetDragFormat(RZClipboardFormats::MenuItemRecords());
  }

  RZMenu* Menu() const { return dynamic_cast<RZMenu*>(GetDocument()); }

  // The rows and the store, for the tests.
  using RZListTableBase::GetRowItem;
  using RZListTableBase::icons;
  using RZListTableBase::popupArrow;
  using RZListTableBase::rows;

  void FillRows() override {
    ++fills;
    ClearRows();
    RZMenu* menu = Menu();
    if (menu == nullptr) return;
    const int count = menu->GetItemCount();
    SetTableSize(std::max(static_cast<unsigned>(count), kMinRows), 4);
    for (int i = 1; i <= count; ++i) {
      const AFXPtrLock<RZMenuItem> item = menu->GetItem(i - 1);
      RowData& row = GetRow(static_cast<unsigned>(i));
      row.object = item.Get();
      row.object.SetClient(this);
      row.SetKind(item->GetType());
      row.level = kMenuItemRowLevel;
      row.text = item->GetText();
    }
    LayOutColumns();
    Invalidate(false);
  }

  std::optional<std::string> GetCellData(const AFXCell& cell) const override {
    if (!IsValidCell(cell)) return std::nullopt;
    RowData& row = const_cast<ItemsTable*>(this)->GetRow(cell.row);
    if (cell.col == kKindCol) return std::string(row.GetKind());
    if (cell.col == kTextCol) return row.text;
    return std::string();
  }

  void SetCellData(const AFXCell& cell, std::optional<std::string> text) override {
    ++cellWrites;
    if (!IsValidCell(cell) || Menu() == nullptr) return;
    if (!GetRow(cell.row).object && !text) return;
    EnsureItems(cell.row);
    RowData& row = GetRow(cell.row);
    auto* item = dynamic_cast<RZMenuItem*>(row.object.Get());
    if (item == nullptr) return;
    bool changed = false;
    if (cell.col == kKindCol) {
      const char kind = text && !text->empty() ? (*text)[0] : 0;
      if (kind != row.kind[0]) {
        row.SetKind(kind);
        item->SetType(kind);
        changed = true;
      }
    } else if (cell.col == kTextCol && item->GetText() != text.value_or(std::string())) {
      item->SetText(text.value_or(std::string()));
      row.text = text.value_or(std::string());
      changed = true;
    }
    if (!changed) return;
    RefreshCell(cell);
    NotifyDocumentChanged();
  }

  bool IsEditableCell(const AFXCell& cell) const override { return !cell.IsSet() || cell.col == kTextCol; }

  void DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) override {
    if (pastRows) return;
    if (cell.col == kPopupCol) popupArrow.Draw(dc, CPoint(rect.left, rect.top));
    if (cell.col == kNumberCol) DrawRowNumberCell(dc, cell, rect);
    if (cell.col == kKindCol) DrawKindCell(dc, cell, rect);
    if (cell.col == kTextCol) DrawTextCell(dc, cell, rect);
  }

  void RemoveRows(unsigned count, unsigned firstRow) override {
    RZMenu* menu = Menu();
    if (menu == nullptr || count == 0) return;
    menu->RemoveRange(static_cast<int>(firstRow) - 1, static_cast<int>(firstRow + count) - 2);
    NotifyDocumentChanged();
  }

  void DeleteSelectedLines() override {
    std::vector<unsigned> selected;
    for (AFXCell cell; GetNextSelectedRow(cell);) selected.push_back(cell.row);
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      if (static_cast<int>(*it) <= Menu()->GetItemCount()) RemoveRows(1, *it);
    }
    ++deletions;
  }

  void ClearSelectedLines() override {
    for (AFXCell cell; GetNextSelectedRow(cell);) {
      if (RZMenuItem* item = GetRowItem(cell.row)) {
        item->EditPropertyList().Clear();
        item->Changed();
      }
    }
    NotifyDocumentChanged();
  }

  AFXPtrLock<RZRTCObject> GetRowObject(const AFXCell& cell) override {
    RZMenu* menu = Menu();
    if (menu == nullptr || cell.row == 0) return nullptr;
    return menu->GetItem(static_cast<int>(cell.row) - 1).Get();
  }
  AFXPtrLock<RZRTCObject> GetRowDocument(const AFXCell& /*cell*/) override { return Menu(); }
  RTCTag GetRowObjectTag(const AFXCell& /*cell*/) override { return kMenuItem; }

  // The records one after the other from `row` on, before the lines there (a selected row
  // is written over instead).
  int InsertClipboardRefs(RZRecordReader& records, unsigned row, unsigned /*col*/, bool /*takeSnapshot*/,
                          bool /*inPlace*/) override {
    RZMenu* menu = Menu();
    if (menu == nullptr) return 0;
    insertedTags.push_back(records.PeekFirstTag());
    int used = 0;
    unsigned target = row;
    for (RZRecord record; records.Next(record); ++target, ++used) {
      const auto position = static_cast<std::int32_t>(target) - 1;
      if (!CellIsSelected(AFXCell(target, 1))) {
        menu->EditPropertyList().InsertEmpty(record.tag, position);
        InsertRows(1, row);
      }
      menu->EditPropertyList().Set(record.tag, position, RTCPropertyData::List(record.list));
      // As the real tables do: a copy is a line of its own, which a move does not take away.
      menu->GetItem(position)->RenewChildId();
    }
    menu->Changed();
    NotifyDocumentChanged();
    return used;
  }

  // Each recipe of the list on a new line before the line at `row`.
  int PasteRecipes(unsigned row, AFXDataObject* data) override {
    RZMenu* menu = Menu();
    RZClipboardRefList list(*data, RZClipboardFormats::kRecipeListName);
    int first = 0;
    int last = 0;
    list.GetItemRange(first, last);
    int position = std::min(static_cast<int>(row) - 1, menu->GetItemCount());
    for (int i = first; i <= last; ++i) {
      const RZPersistentReference reference = list.GetItem(i);
      const AFXPtrLock<RZObject> object = reference.Dereference();
      const auto* recipe = dynamic_cast<RZRecipe*>(object.Get());
      if (recipe == nullptr) continue;
      const AFXPtrLock<RZMenuItem> item = menu->AddItem(position++);
      item->SetType('R');
      item->SetText(recipe->GetTitle());
      item->SetEmbeddedRecipe(reference);
    }
    NotifyDocumentChanged();
    return last >= first ? 1 : 0;
  }

  // This table takes no references to menu items.
  int InsertMenuItems(unsigned /*row*/, AFXDataObject* /*data*/) override { return 0; }

  int GoToRow(unsigned row, bool selectAll) override {
    if (row == 0 || row > GetRowCount()) return 0;
    MoveEditor(AFXCell(row, kTextCol), selectAll);
    return 1;
  }

  void CreateNutritionLink() override { commands.push_back("CreateNutritionLink"); }
  void RemoveNutritionFunction() override { commands.push_back("RemoveNutritionFunction"); }
  void ResetNutritionFunction() override { commands.push_back("ResetNutritionFunction"); }

  bool CanDropData(AFXDataObject* data) override {
    AFXCell cell;
    if (data == nullptr || !GetCellHitBy(GetDragPoint(), cell)) return false;
    if (IsDragging() && CellIsSelected(cell)) return false;
    return data->IsDataAvailable(RZClipboardFormats::RecipeList()) ||
           data->IsDataAvailable(RZClipboardFormats::MenuItemRecords());
  }

  int DropData(AFXDataObject* data, DROPEFFECT effect, CPoint point) override {
    AFXCell cell;
    if (data != nullptr && data->IsDataAvailable(RZClipboardFormats::RecipeList()) && GetCellHitBy(point, cell)) {
      return PasteRecipes(cell.row, data);
    }
    return RZListTableBase::DropData(data, effect, point);
  }

  int fills = 0;
  int cellWrites = 0;
  int deletions = 0;
  std::vector<std::string> commands;
  // The first tag of each record stream inserted.
  std::vector<RTCTag> insertedTags;

 protected:
  int OnCreate(const AFXCreateParams& params) override {
    if (RZListTableBase::OnCreate(params) == -1) return -1;
    if (!contextMenu.LoadMenu(kMenuTableContextMenu)) return -1;
    InitTable();
    InitDragDrop(kDragSource | kDropTarget);
    return 0;
  }

  void OnSize(unsigned type, int cx, int cy) override {
    RZListTableBase::OnSize(type, cx, cy);
    LayOutColumns();
  }

 private:
  void LayOutColumns() {
    if (GetColCount() < 4) return;
    SetColWidth(kPopupCol, 10);
    SetColWidth(kNumberCol, 40);
    SetColWidth(kKindCol, 25);
    SetColWidth(kTextCol, GetClientRect().Width() - 75);
  }

  // Every row up to `row` gets an item, new ones without kind.
  void EnsureItems(unsigned row) {
    RZMenu* menu = Menu();
    while (static_cast<unsigned>(menu->GetItemCount()) + 1 <= row) {
      const AFXPtrLock<RZMenuItem> item = menu->AddItem(menu->GetItemCount());
      item->SetType(0);
      RowData& record = GetRow(static_cast<unsigned>(menu->GetItemCount()));
      record.object = item.Get();
      record.object.SetClient(this);
    }
  }
};

// A fresh store, the plug-in's resources, fonts and colours of its own for each preference
// role, an empty clipboard, and the items table in a window, showing a stored menu of four
// servings.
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
    table_ = host_->Add<ItemsTable>(CRect(0, 0, 300, 300));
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
