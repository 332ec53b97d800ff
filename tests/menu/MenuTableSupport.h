#pragma once
// What the menu table suites share: a fresh store, the plug-in's resources, colours of their
// own for the preference roles the table draws with, an empty clipboard, and a menu table in
// a window that keeps the undo history, showing a stored menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordWriter.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"
#include "resources/RZMealsResources.h"
#include "tests/table/PluginTableFixture.h"
#include "tests/host/ui/grid/GridTestSupport.h"

class MenuTableTest : public PluginTableFixture {
 public:
  // The colours the preferences give the table.
  static constexpr COLORREF kRowBack = 0x00F0F0F0;
  static constexpr COLORREF kGrid = 0x00304050;
  static constexpr COLORREF kWindowBack = 0x00E0D0C0;

 protected:
  static constexpr unsigned kPopup = RZMenuTable::kPopupCol;
  static constexpr unsigned kNumber = RZMenuTable::kNumberCol;
  static constexpr unsigned kKind = RZMenuTable::kKindCol;
  static constexpr unsigned kText = RZMenuTable::kTextCol;

  void SetUp() override {
    PluginTableFixture::SetUp();
    RZPreferences& prefs = RZPreferences::Instance();
    prefs.SetFont(kPrefDisplayFont, RZFontInfo{"Display", 14, 400, false});
    prefs.SetColor(kPrefBackgroundColor, kRowBack);
    prefs.SetColor(kPrefGridColor, kGrid);
    prefs.SetColor(kPrefWindowBackgroundColor, kWindowBack);
    prefs.SetInteger(kPrefDefaultItemType, 'T');
    host_ = std::make_unique<HostWindow>(CRect(0, 0, 500, 420));
    table_ = RZMenuTable::CreateTable(CRect(0, 0, 375, 400), host_.get(), 200);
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


  // Appends lines of the given kinds and texts and refills the table.
  void AddLines(const std::vector<std::pair<char, std::string>>& lines) {
    for (const auto& [kind, text] : lines) {
      AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
      item->SetType(kind);
      item->SetText(text);
    }
    table_->FillRows();
  }
  void AddTextLines(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) AddLines({{'T', text}});
  }

  std::vector<std::string> MenuTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < menu_->GetItemCount(); ++i) texts.push_back(menu_->GetItem(i)->GetText());
    return texts;
  }

  // The menu's whole data, to compare states byte for byte.
  std::vector<std::uint8_t> MenuBytes() const {
    const RTCPropertyList* list = menu_->GetPropertyList();
    return RTCEncodeList(list ? *list : RTCPropertyList());
  }

  // The middle of a cell, in the table's client coordinates.
  CPoint At(unsigned row, unsigned col) const { return CellCenter(*table_, row, col); }

  void SelectRows(std::initializer_list<unsigned> rows) { SelectOnly(*table_, rows); }

  // A data source offering a list of recipe references (or others) as "RZ5Recipe".
  static std::unique_ptr<AFXDataSource> RecipeSource(const std::vector<RZPersistentReference>& references) {
    RZClipboardRefList list(RZClipboardFormats::kRecipeListName);
    for (const RZPersistentReference& reference : references) list.AddItem(reference);
    auto source = std::make_unique<AFXDataSource>();
    EXPECT_TRUE(source->CacheGlobalData(RZClipboardFormats::RecipeList(), list.SetToHGLOBAL()));
    return source;
  }

  // A data source offering a record stream under the format of its first record's tag.
  static std::unique_ptr<AFXDataSource> RecordSource(const RZRecordWriter& writer, unsigned format) {
    auto source = std::make_unique<AFXDataSource>();
    EXPECT_TRUE(source->CacheGlobalData(format, writer.ToGlobal()));
    return source;
  }

  std::unique_ptr<HostWindow> host_;
  RZMenuTable* table_ = nullptr;
  AFXPtrLock<RZMenu> menu_;

 private:
};
