// What a refill of the menu table costs and keeps: the rows' heights stay those a fresh
// measure gives while only the rows whose texts changed are measured again, and the rows
// keep their item objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/ui/AFXRobot.h"
#include "tests/menu/MenuTableSupport.h"

namespace {

using MenuTableRefillTest = MenuTableTest;

// A text long enough to wrap onto several lines of the text column.
std::string LongText(const std::string& word, int words) {
  // The space goes in front of each word but the first, so LongText("ab", 3) is "ab ab ab", with
  // none left at the end.
  std::string text;
  for (int i = 0; i < words; ++i) text += (i > 0 ? " " : "") + word;
  return text;
}

// Every row's height is what measuring it now gives.
void ExpectFreshHeights(const RZMenuTable& table, const std::string& step) {
  // Rows count from 1, and a measure below 1 is expected as a height of 1. The check calls
  // CalcRowHeight itself, so on a CountingTable it adds to the measured rows.
  for (unsigned row = 1; row <= table.GetRowCount(); ++row) {
    EXPECT_EQ(table.GetRowHeight(row), std::max(table.CalcRowHeight(row), 1)) << step << ", row " << row;
  }
}

// One table goes through all the steps without a reset: each change starts from the rows and
// heights that the one before it left.
TEST_F(MenuTableRefillTest, HeightsStayThoseOfAFreshMeasureThroughEveryKindOfChange) {
  AddTextLines({"Pain", "Vin", "Fromage", "Salade", "Dessert"});
  AFXRobot robot;
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  // The order matters: the undo takes back the insertion just before it, and Escape and
  // CloseEditor act on the editor that the typing step opened.
  const Step steps[] = {
      {"a line typed long", [&] { table_->SetCellData(AFXCell(2, kText), LongText("tartine", 30)); }},
      {"a kind set", [&] { table_->SetCellData(AFXCell(3, kKind), std::string("I")); }},
      {"a line inserted above",
       [&] {
         table_->SetCaretCell(AFXCell(1, kText));
         table_->InsertLineAtCell();
       }},
      {"the insertion undone", [&] { ASSERT_TRUE(host_->PerformUndo()); }},
      {"a line removed", [&] { table_->RemoveRows(1, 1); }},
      {"a long line added by another view",
       [&] {
         menu_->AddItem(0)->SetText(LongText("potage", 40));
         AFXChanged notice;
         menu_->Notify(notice);
       }},
      {"lines removed by another view",
       [&] {
         menu_->RemoveRange(1, 2);
         AFXChanged notice;
         menu_->Notify(notice);
       }},
      {"the window narrowed", [&] { table_->MoveWindow(CRect(0, 0, 220, 400)); }},
      {"long text typed in the editor",
       [&] {
         robot.Click(table_, At(3, kText));
         robot.Type(LongText("crème", 25));
       }},
      {"the typing taken back", [&] { robot.Key(VK_ESCAPE); }},
      {"the editor closed", [&] { table_->CloseEditor(); }},
  };
  ExpectFreshHeights(*table_, "filled");
  for (const Step& step : steps) {
    step.change();
    ExpectFreshHeights(*table_, step.name);
  }
}

// A menu table that notes every row it measures.
class CountingTable : public RZMenuTable {
 public:
  int CalcRowHeight(unsigned row) const override {
    measured.push_back(row);
    return RZMenuTable::CalcRowHeight(row);
  }
  // Mutable because CalcRowHeight is const. A row measured twice is listed twice, so comparing
  // with {3} also rules out a second measure of row 3.
  mutable std::vector<unsigned> measured;
};

class MenuTableMeasureTest : public MenuTableTest {
 protected:
  void SetUp() override {
    MenuTableTest::SetUp();
    counting_ = RZMenuTable::CreateTable<CountingTable>(CRect(0, 0, 375, 400), host_.get(), 201);
    ASSERT_NE(counting_, nullptr);
    for (int i = 1; i <= 100; ++i) menu_->AddItem(-1)->SetText("Ligne " + std::to_string(i));
    counting_->SetDocument(menu_);
    // Drops the measures made while the rows were first filled, so the tests count their own.
    counting_->measured.clear();
  }

  // Tells the table's menu of a change made elsewhere.
  void NotifyMenu() {
    AFXChanged notice;
    menu_->Notify(notice);
  }

  CountingTable* counting_ = nullptr;
};

TEST_F(MenuTableMeasureTest, AnEditMeasuresTheRowsItChangedAndNoOther) {
  counting_->SetCellData(AFXCell(3, kText), std::string("Pain de campagne"));
  EXPECT_EQ(counting_->measured, (std::vector<unsigned>{3})) << "a typed line";

  counting_->measured.clear();
  counting_->FillRows();
  EXPECT_EQ(counting_->measured, std::vector<unsigned>()) << "a refill that changes nothing";

  counting_->measured.clear();
  // Index 1 is row 2, so "Ligne 2" goes to row 3 and 99 lines move down. Their heights have to
  // move with their texts, or all of them would be measured again.
  menu_->AddItem(1)->SetText("Sel");
  NotifyMenu();
  EXPECT_EQ(counting_->measured, (std::vector<unsigned>{2})) << "a line inserted: the lines below move";
  EXPECT_EQ(counting_->GetCellData(AFXCell(3, kText)), "Ligne 2");

  counting_->measured.clear();
  menu_->RemoveRange(1, 1);
  NotifyMenu();
  EXPECT_EQ(counting_->measured, std::vector<unsigned>()) << "a line removed: the lines below move up";
  EXPECT_EQ(counting_->GetCellData(AFXCell(2, kText)), "Ligne 2");
  ExpectFreshHeights(*counting_, "after the edits");
}

TEST_F(MenuTableRefillTest, RowsKeepTheirItemObjectsWhileTheyStandForTheSamePosition) {
  // Every item object holds its menu: each one made attaches to the menu again.
  class ProbeMenu : public RZMenu {
   public:
    int Attach(AFXObserver* observer) override {
      ++attached;
      return RZMenu::Attach(observer);
    }
    int attached = 0;
  };
  AFXPtrLock<ProbeMenu> probe(new ProbeMenu());
  for (const char* text : {"Pain", "Vin", "Fromage"}) probe->AddItem(-1)->SetText(text);
  table_->SetDocument(probe.Get());
  // Read after SetDocument, whose filling makes the first item objects, so that later differences
  // show new ones alone.
  const int attached = probe->attached;

  table_->FillRows();
  table_->SetCellData(AFXCell(2, kText), std::string("Cidre"));
  EXPECT_EQ(probe->attached, attached) << "refills made no item again";

  // Three lines become four: rows 1 to 3 keep their objects, which now give the shifted lines, and
  // row 4 is the one position that had none, hence one more attach.
  probe->AddItem(1)->SetText("Sel");
  AFXChanged notice;
  probe->Notify(notice);
  EXPECT_EQ(probe->attached, attached + 1) << "only the new last position has a new item";
  // Compares addresses, not texts: row 1 must hold the very object the menu gives for index 0.
  for (unsigned row = 1; row <= 4; ++row) {
    EXPECT_EQ(table_->GetRow(row).object.Get(), probe->GetItem(static_cast<int>(row) - 1).Get()) << row;
  }
  // The items in the rows hold the probe menu, so both the document and the rows are dropped to
  // end the table's hold on it.
  table_->SetDocument(nullptr);
  table_->ClearRows();
}

}  // namespace
