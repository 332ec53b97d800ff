/*
 * Checks a drop-down list combo box: its entries and selection, its height when closed and open,
 * and its answers to clicks, arrow keys and letters. The fixture fills the box with five meal
 * names and selects the first before each test. Tests then call the box directly or send it input,
 * and count the selection notices gathered by the parent. Changes made by code leave that count
 * alone, while those made by the user raise it.
 */
#include "host/ui/controls/RZComboBox.h"

#include <gtest/gtest.h>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "tests/host/ui/controls/RecordingParent.h"

namespace {

class ComboBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* course : {"Inconnu", " Petit déjeuner", " Brunch", " Collation", " Déjeuner"}) combo_->AddString(course);
    combo_->SetCurSel(0);
  }
  int SelChanges() const {
    int n = 0;
    for (const auto& notice : parent_.notices) n += notice.code == CBN_SELCHANGE;
    return n;
  }

  RecordingParent parent_;
  // Has to stay declared after parent_, because members are initialised in order of declaration
  // and this one calls parent_.
  RZComboBox* combo_ = parent_.Add<RZComboBox>(9224, CBS_DROPDOWNLIST | WS_VSCROLL, CRect(10, 10, 120, 110));
};

TEST_F(ComboBoxTest, ItemsAndSelection) {
  EXPECT_EQ(combo_->GetCount(), 5);
  EXPECT_EQ(combo_->GetLBText(2), " Brunch");
  // An index past the end is refused and also clears the selection made in SetUp.
  EXPECT_EQ(combo_->SetCurSel(7), CB_ERR);
  EXPECT_EQ(combo_->GetCurSel(), CB_ERR);
  EXPECT_EQ(combo_->FindStringExact(-1, " brunch"), 2);
  // The leading blank is part of the entry, so the prefix needs it too; the match is also
  // selected.
  EXPECT_EQ(combo_->SelectString(-1, " Dé"), 4);
  EXPECT_EQ(combo_->GetCurSel(), 4);
  // Returns the number of entries left. The deleted entry was the selected one, so no selection
  // remains.
  EXPECT_EQ(combo_->DeleteString(4), 4);
  EXPECT_EQ(combo_->GetCurSel(), CB_ERR);
  EXPECT_EQ(SelChanges(), 0);
}

TEST_F(ComboBoxTest, ClosedItIsTheFieldOpenItTakesTheRoomItWasCreatedWith) {
  EXPECT_EQ(combo_->GetClientRect().Height(), combo_->GetFieldHeight());
  // The rectangle given at creation runs from 10 to 110, which sets the open height of 100 and not
  // the closed one.
  EXPECT_EQ(combo_->GetDroppedHeight(), 100);
  combo_->ShowDropDown(true);
  EXPECT_EQ(combo_->GetClientRect().Height(), 100);
  combo_->ShowDropDown(false);
  EXPECT_EQ(combo_->GetClientRect().Height(), combo_->GetFieldHeight());
}

TEST_F(ComboBoxTest, ChoosingFromTheOpenListNotifiesTheParent) {
  AFXRobot robot;
  robot.Click(combo_, CPoint(50, 5));
  EXPECT_TRUE(combo_->GetDroppedState());
  // The open list starts under the field; its rows are one line high each.
  const int rowHeight = (combo_->GetFieldHeight() - 6);
  // Aims at the middle of the third row. With a field 20 high, rows are 14 high and y is 20 + 1 +
  // 28 + 7 = 56.
  robot.Click(combo_, CPoint(30, combo_->GetFieldHeight() + 1 + 2 * rowHeight + rowHeight / 2));
  EXPECT_FALSE(combo_->GetDroppedState());
  EXPECT_EQ(combo_->GetCurSel(), 2);
  EXPECT_EQ(SelChanges(), 1);
}

TEST_F(ComboBoxTest, ArrowKeysMoveTheSelection) {
  combo_->SetFocus();
  AFXRobot robot;
  robot.Key(VK_DOWN);
  robot.Key(VK_DOWN);
  EXPECT_EQ(combo_->GetCurSel(), 2);
  robot.Key(VK_UP);
  robot.Key(VK_END);
  EXPECT_EQ(combo_->GetCurSel(), 4);
  // The selection went 0, 1, 2, 1, 4: four moves, one notice each.
  EXPECT_EQ(SelChanges(), 4);
  robot.Key(VK_END);  // no change, no notice
  EXPECT_EQ(SelChanges(), 4);
}

TEST_F(ComboBoxTest, LettersSelectOnlyWhenAcceleratorsAreOn) {
  combo_->AddString("Brioche");
  combo_->SendMessage(AFXMessage::Char('B'));
  // The course names begin with a blank, so B passes over " Brunch" and finds the new entry at
  // index 5.
  EXPECT_EQ(combo_->GetCurSel(), 5);
  combo_->SetCurSel(0);
  combo_->EnableAccelerators(false);
  combo_->SendMessage(AFXMessage::Char('B'));
  EXPECT_EQ(combo_->GetCurSel(), 0);
}

TEST_F(ComboBoxTest, ClosedShowsTheSelectedEntryOpenShowsTheList) {
  combo_->SetCurSel(1);
  AFXDisplayList closed = AFXWindowPainter::Snapshot(*combo_);
  ASSERT_NE(closed.FindText(" Petit déjeuner"), nullptr);
  // Painted once only: the field shows it, and the closed list adds no second copy.
  EXPECT_EQ(closed.FindTexts(" Petit déjeuner").size(), 1u);
  EXPECT_EQ(closed.FindText(" Collation"), nullptr);
  EXPECT_LE(closed.FindText(" Petit déjeuner")->rect.bottom, combo_->GetFieldHeight());
  combo_->ShowDropDown(true);
  AFXDisplayList open = AFXWindowPainter::Snapshot(*combo_);
  EXPECT_NE(open.FindText(" Collation"), nullptr);
  EXPECT_GT(open.FindText(" Collation")->rect.top, combo_->GetFieldHeight());
  // The selected entry of the open list shows in the list's inverted colours.
  const auto& colors = combo_->GetListBox();
  EXPECT_FALSE(open.FindFills(colors.GetSelectedBackgroundColor()).empty());
  combo_->ShowDropDown(false);
}

}  // namespace
