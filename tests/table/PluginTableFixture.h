#pragma once
// What the suites of the plug-in's tables share: a fresh store, the plug-in's resources in
// the chain, default preferences, an empty clipboard, the framework's failures as test
// failures, and no window or queued message left behind; the documents they fill, and the
// cells they click and the rows they select.
#include <gtest/gtest.h>

#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/grid/AFXTableControl.h"
#include "host/ui/resources/RZResources.h"
#include "resources/RZMealsResources.h"
#include "table/RZMenuPropTable.h"
#include "tests/host/model/ModelFixture.h"

// Counts the notices a document sends, through a lock of its own.
class NoticeCounter : public AFXObserver {
 public:
  explicit NoticeCounter(RZRTCObject* document) : lock_(document) { lock_.SetClient(this); }
  void Update(AFXChanged& /*notice*/) override { ++notices; }
  int notices = 0;

 private:
  AFXPtrLock<RZRTCObject> lock_;
};

class PluginTableFixture : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    AFXEventQueue::Instance().Clear();
    AFXKeyState::Set(0);
    previousHandler_ = AFXFailure::SetHandler([](const std::string& message) { ADD_FAILURE() << message; });
    RZResources::Instance().AddModuleFirst(&RZMealsResources::GetModule());
    ResetClipboard();
    RZPreferences::Instance().ResetToDefaults();
  }

  // Requires: the derived fixture has let go of its windows and documents.
  void TearDown() override {
    ResetClipboard();
    RZResources::Instance().RemoveModule(&RZMealsResources::GetModule());
    AFXFailure::SetHandler(previousHandler_);
    EXPECT_TRUE(AFXEventQueue::Instance().IsEmpty());
    AFXEventQueue::Instance().Clear();
    EXPECT_TRUE(CWnd::GetTopLevelWindows().empty()) << "a test left a window open";
    RZPreferences::Instance().ResetToDefaults();
    ModelFixture::TearDown();
  }

  static void ResetClipboard() {
    AFXSystemClipboard& clipboard = AFXSystemClipboard::Instance();
    clipboard.Close();
    ASSERT_TRUE(clipboard.Open(nullptr));
    clipboard.Empty();
    clipboard.Close();
  }

  // The middle of a cell of the table, in its client coordinates.
  static CPoint CellCenter(const AFXTableControl& table, unsigned row, unsigned col) {
    CRect rect;
    EXPECT_TRUE(table.GetLocalCellRect(AFXCell(row, col), rect)) << "no cell " << row << ", " << col;
    return rect.CenterPoint();
  }

  // Exactly these rows selected, each as the table selects a row.
  static void SelectOnly(RZMenuPropTable& table, std::initializer_list<unsigned> rows) {
    table.UnselectAllCells();
    for (unsigned row : rows) table.SelectRow(row, true);
  }

  static AFXPtrLock<RZMenu> MakeMenu(const std::string& name, int servings) {
    AFXPtrLock<RZMenu> menu(dynamic_cast<RZMenu*>(RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", 1).Get()));
    EXPECT_TRUE(menu);
    if (menu) menu->SetServings(servings);
    return menu;
  }

  // A data source offering a reference list of the objects in `format`.
  static std::unique_ptr<AFXDataSource> References(const std::string& format, const std::vector<RZObject*>& objects) {
    auto source = std::make_unique<AFXDataSource>();
    RZClipboardRefList list(format);
    for (RZObject* object : objects) list.AddItem(object);
    list.SetToDataSource(source.get());
    return source;
  }

  static AFXPtrLock<RZRecipe> MakeRecipe(const std::string& name, int servings = 4) {
    AFXPtrLock<RZRecipe> recipe(
        dynamic_cast<RZRecipe*>(RZObjectFactory::Instance().CreateDoc(kRecipe, name, "", 1).Get()));
    EXPECT_TRUE(recipe);
    if (recipe) {
      recipe->SetTitle(name);
      recipe->SetServings(servings);
    }
    return recipe;
  }

 private:
  AFXFailure::Handler previousHandler_;
};
