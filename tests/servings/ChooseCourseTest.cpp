// The course names cut from string 9012, and the course dialog that offers courses 1 to 8.
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/RZCourseNames.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/RZComboBox.h"
#include "host/ui/resources/RZResourceModule.h"
#include "resources/ServingsDialogIds.h"
#include "servings/ChooseCourseDialog.h"
#include "tests/servings/ServingsFixture.h"

namespace {

// Checks how the course string is cut into names and how the course dialog turns a list entry into
// a course number. The cutting tests put a resource module of their own in front, so that the
// loader reads the table's text in place of the usual string. The dialog tests write a robot
// script first and then call Ask, which runs the dialog and returns the course, or 0 on Cancel.
// The first name, at index 0, is left out of the list, so entry n stands for course n + 1.
class CourseNamesTest : public ServingsTest {};

TEST_F(CourseNamesTest, NinePiecesOfString9012AndTheNamesAfterTheFirstKeepTheirLeadingBlank) {
  // The index in this list is the course number, from 0 for "Inconnu" to 8 for " Boisson du soir".
  // A loader that trimmed its pieces would fail here.
  EXPECT_EQ(RZLoadCourseNames(),
            (std::vector<std::string>{"Inconnu", " Petit déjeuner", " Brunch", " Collation", " Déjeuner", " Goûter",
                                      " Dîner", " En-cas du soir", " Boisson du soir"}));
}

struct CutCase {
  const char* name;
  const char* text;
  std::vector<std::string> pieces;
};

// GoogleTest finds this by argument type and prints the row's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CourseNamesCutTest : public CourseNamesTest, public ::testing::WithParamInterface<CutCase> {
 protected:
  void SetUp() override {
    CourseNamesTest::SetUp();
    // Comes after the base setup so that this module ends up in front of those already there, and
    // its string is the one found.
    RZResources::Instance().AddModuleFirst(&override_);
  }
  // Undoes SetUp in reverse order. The resources were given the address of a member, so the module
  // has to leave the list before the fixture is destroyed.
  void TearDown() override {
    RZResources::Instance().RemoveModule(&override_);
    CourseNamesTest::TearDown();
  }
  RZResourceModule override_{"course names"};
};

TEST_P(CourseNamesCutTest, TheStringIsCutAtEveryCommaAndNowhereElse) {
  override_.AddString(kStrCourseNames, GetParam().text);
  EXPECT_EQ(RZLoadCourseNames(), GetParam().pieces);
}

// "a,,b," gives four pieces, because two commas in a row and a comma at the end each leave an
// empty one. The empty text gives one empty piece, not an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, CourseNamesCutTest,
    ::testing::Values(CutCase{"BlanksStay", " a , b ", {" a ", " b "}},
                      CutCase{"EmptyPieces", "a,,b,", {"a", "", "b", ""}},
                      CutCase{"NoComma", "Inconnu", {"Inconnu"}},
                      CutCase{"Empty", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

class ChooseCourseTest : public ServingsTest {};

TEST_F(ChooseCourseTest, TheListShowsTheEightCoursesWithTheFirstSelected) {
  AFXRobot robot;
  // The script has to be complete before Ask, which does not return until the dialog has ended.
  robot.ExpectDialog(kChooseCourseDialog)
      .Do([](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Choisir un repas");
        EXPECT_EQ(d.GetDlgItemText(kCourseMessage), "Ce type de menu est inconnu. Veuillez\nsélectionner un déroulement.");
        auto* list = dynamic_cast<RZComboBox*>(d.GetDlgItem(kCourseList));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 8);
        // Entry 0 shows name 1 and entry 7 shows name 8; "Inconnu" is not offered.
        EXPECT_EQ(list->GetLBText(0), " Petit déjeuner");
        EXPECT_EQ(list->GetLBText(3), " Déjeuner");
        EXPECT_EQ(list->GetLBText(7), " Boisson du soir");
        EXPECT_EQ(list->GetCurSel(), 0);
        EXPECT_EQ(CWnd::GetFocus(), list);
      })
      .Press(IDCANCEL);
  EXPECT_EQ(ChooseCourseDialog::Ask(nullptr), 0);
}

TEST_F(ChooseCourseTest, TheTemplateBoxIsReplacedByAHostBoxWithRoomForItsOpenList) {
  AFXRobot robot;
  robot.ExpectDialog(kChooseCourseDialog)
      .Do([](CDialog& d) {
        int boxes = 0;
        // Counts over all children, because GetDlgItem gives back a single window and would not
        // reveal a second box with the same id.
        for (std::size_t i = 0; i < d.GetChildCount(); ++i) {
          if (d.GetChild(i)->GetDlgCtrlID() == kCourseList) ++boxes;
        }
        EXPECT_EQ(boxes, 1) << "the template's box is gone";
        auto* list = dynamic_cast<RZComboBox*>(d.GetDlgItem(kCourseList));
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->AcceleratorsEnabled());
        EXPECT_EQ(list->GetDroppedHeight(), ChooseCourseDialog::kListRoom);
        EXPECT_TRUE(list->IsWindowVisible());
        // The mask keeps the low four bits, which hold the combo box type, so any type other than
        // the plain drop-down list fails as well as a missing scroll bar or tab stop.
        EXPECT_EQ(list->GetStyle() & (WS_VSCROLL | WS_TABSTOP | 0x000Fu), WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST);
        // The two rectangles start in different units: the window's in screen pixels, the
        // template's in dialog units. Both are brought to client pixels before they are compared.
        CRect placed = list->GetWindowRect();
        d.ScreenToClient(&placed);
        CRect templated = d.GetTemplate()->items[1].rect;
        ASSERT_EQ(d.GetTemplate()->items[1].id, kCourseList);
        d.MapDialogRect(&templated);
        EXPECT_EQ(placed.left, templated.left);
        EXPECT_EQ(placed.top, templated.top);
        EXPECT_EQ(placed.right, templated.right);
        for (std::size_t i = 0; i < d.GetChildCount(); ++i) {
          EXPECT_EQ(FaceOf(d, d.GetChild(i)->GetDlgCtrlID()), "Display") << d.GetChild(i)->GetDlgCtrlID();
        }
      })
      .Press(IDCANCEL);
  ChooseCourseDialog::Ask(nullptr);
}

TEST_F(ChooseCourseTest, TabGoesFromTheListToOKAndCancelAndBack) {
  AFXRobot robot;
  // Focus starts on the list, so three Tabs go through OK and Cancel and wrap round to it.
  // Shift+Tab from there wraps the other way, to Cancel.
  robot.ExpectDialog(kChooseCourseDialog)
      .Key(VK_TAB)
      .Do([](CDialog& d) { EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDOK)); })
      .Key(VK_TAB)
      .Do([](CDialog& d) { EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDCANCEL)); })
      .Key(VK_TAB)
      .Do([](CDialog& d) { EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kCourseList)); })
      .Key(VK_TAB, MK_SHIFT)
      .Do([](CDialog& d) { EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDCANCEL)); })
      .Press(IDCANCEL);
  ChooseCourseDialog::Ask(nullptr);
}

struct PickCase {
  const char* name;
  // Counted from 0, as the list box counts, while course is counted from 1.
  int entry;
  int course;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class ChooseCoursePickTest : public ChooseCourseTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ChooseCoursePickTest, TheChosenEntryGivesTheCourseAfterIt) {
  const int entry = GetParam().entry;
  AFXRobot robot;
  // The cast to a reference throws if the control is not an RZComboBox, so a wrong control cannot
  // pass unnoticed.
  robot.ExpectDialog(kChooseCourseDialog)
      .Do([entry](CDialog& d) { dynamic_cast<RZComboBox&>(*d.GetDlgItem(kCourseList)).SetCurSel(entry); })
      .Press(IDOK);
  EXPECT_EQ(ChooseCourseDialog::Ask(nullptr), GetParam().course);
}

// Covers both ends of the list and one entry inside it: 0 gives 1, 3 gives 4 and 7 gives 8.
INSTANTIATE_TEST_SUITE_P(Table, ChooseCoursePickTest,
                         ::testing::Values(PickCase{"FirstIsBreakfast", 0, 1}, PickCase{"FourthIsLunch", 3, 4},
                                           PickCase{"LastIsEveningDrink", 7, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChooseCourseTest, TheArrowKeysChooseAndReturnAccepts) {
  AFXRobot robot;
  // The selection starts at entry 0, two Downs bring it to entry 2, and that is course 3. Return
  // accepts with the focus still on the list.
  robot.ExpectDialog(kChooseCourseDialog).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
  EXPECT_EQ(ChooseCourseDialog::Ask(nullptr), 3);
}

TEST_F(ChooseCourseTest, CancelGivesNoCourseEvenAfterAChoice) {
  AFXRobot robot;
  robot.ExpectDialog(kChooseCourseDialog)
      .Do([](CDialog& d) { dynamic_cast<RZComboBox&>(*d.GetDlgItem(kCourseList)).SetCurSel(5); })
      .Press(IDCANCEL);
  EXPECT_EQ(ChooseCourseDialog::Ask(nullptr), 0);
}

}  // namespace
