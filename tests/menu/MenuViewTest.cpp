// The menu editor window: its controls, its layout and its header fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZMenu.h"
#include "host/model/RZRecipe.h"
#include "host/model/RTCRCPtr.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/dialogs/RZAddToDlg.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/controls/RZComboBox.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/controls/RZRichEdit.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuView.h"
#include "resources/MenuViewResources.h"
#include "selection/RZSimpleSelection.h"
#include "services/RZRunService.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/menu/MenuViewFixture.h"
#include "tests/services/RecordingServices.h"
#include "tests/support/CaseName.h"

namespace {

// Drives menu editor windows over one shared menu and reads back what they show, store and hand
// on. An edit starts in the first editor, often as robot key strokes, goes into the menu and
// reaches the second editor through a notice, so many checks look at the menu and at both views.
// Other checks resize the window, collect its lines into selections or pass them to recorded
// services. Lines added straight to the menu are loaded with FillRows before a test selects rows
// or moves the cell editor. An unregister notice makes the view drop its menu.
TEST_F(MenuViewTest, InitialisesFieldsLimitsAndCourseNames) {
  auto* view = AddView(CRect(0, 610, 600, 690), 503);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Field(view, kMenuViewTitle)->GetLimitText(), 95);
  EXPECT_EQ(Field(view, kMenuViewServings)->GetLimitText(), 4);
  EXPECT_EQ(Field(view, kMenuViewNotes)->GetText(), "Remarques sur le menu");
  EXPECT_EQ(view->GetDlgItemText(kMenuViewCourseLabel), "Déroulement");
  RZComboBox* box = CourseBox(view);
  ASSERT_NE(box, nullptr);
  // The count includes the entry for an unknown course at index 0, which is also the selection
  // while the view has no menu.
  ASSERT_EQ(box->GetCount(), 9);
  EXPECT_EQ(box->GetLBText(0), "Inconnu");
  EXPECT_EQ(box->GetLBText(1).front(), ' ');
  EXPECT_EQ(box->GetCurSel(), 0);
  EXPECT_FALSE(box->AcceleratorsEnabled());
  EXPECT_EQ(view->GetServings(), 1) << "no menu shown";
  EXPECT_EQ(view->GetMenu(), nullptr);
}

TEST_F(MenuViewTest, ShowsTheMenuHeader) {
  EXPECT_EQ(Field(first_, kMenuViewTitle)->GetText(), "Menu de la semaine");
  EXPECT_EQ(Field(first_, kMenuViewServings)->GetText(), "4");
  EXPECT_EQ(Field(first_, kMenuViewNotes)->GetText(), "Sans gluten");
  // The menu's course number is used directly as the list index, so the order of the box entries
  // and the stored numbers must stay in step.
  EXPECT_EQ(CourseBox(first_)->GetCurSel(), 4);
  EXPECT_EQ(first_->GetServings(), 4);
  EXPECT_EQ(first_->GetMenu(), menu_.Get());
  EXPECT_EQ(first_->GetTable()->GetMenuDocument(), menu_.Get());
  EXPECT_EQ(first_->IsEditing(menu_.Get()), 1);
}

// The second size is wider and lower than the first, because the controls hang on different edges:
// the notes on the bottom, the picture on the right, and the table takes what is left between
// picture and course box. In a client area of 800 by 450 the notes end at x 795 and y 445, and the
// course box ends at x 793.
TEST_F(MenuViewTest, KeepsTheLayoutOnEveryResize) {
  for (const CRect& rect : {CRect(0, 0, 600, 600), CRect(0, 0, 800, 450)}) {
    first_->MoveWindow(rect);
    const CRect client = first_->GetClientRect();
    const CRect notes = RectOf(first_, kMenuViewNotes);
    const CRect course = RectOf(first_, kMenuViewCourse);
    const CRect table = RectOf(first_, first_->GetTable());
    const CRect picture = RectOf(first_, kMenuViewPicture);
    const CRect title = RectOf(first_, kMenuViewTitle);
    EXPECT_EQ(notes.bottom, client.bottom - 5);
    EXPECT_EQ(notes.Height(), RZMenuView::kNotesHeight);
    EXPECT_EQ(notes.left, 5);
    EXPECT_EQ(notes.right, client.right - 5);
    EXPECT_EQ(course.right, notes.right - 2) << "half the notes field's border";
    EXPECT_EQ(course.bottom, notes.top - 5);
    EXPECT_EQ(course.Width(), RZMenuView::kCourseWidth);
    EXPECT_EQ(table.top, picture.bottom + 5);
    EXPECT_EQ(table.bottom, course.top - 5);
    EXPECT_EQ(table.left, 5);
    EXPECT_EQ(table.right, client.right - 5);
    EXPECT_EQ(picture.right, client.right - 5);
    EXPECT_EQ(picture.top, 5);
    // The arrow button sits in this gap. It is 10 wide and ends 3 left of the picture, so it
    // starts at 13 left of it, and 5 remain between title and button. A wider button needs a
    // larger number here.
    EXPECT_EQ(title.right, picture.left - 18);
    EXPECT_EQ(title.top, 5);
    const CRect titleLabel = RectOf(first_, kMenuViewTitleLabel);
    EXPECT_EQ(titleLabel.bottom, title.bottom - 2) << "half the title field's border";
    // Labels are as wide as their texts.
    for (unsigned label : {kMenuViewNotesLabel, kMenuViewCourseLabel, kMenuViewQuantitiesLabel}) {
      // The label is painted into a display list, so the width compared is that of the text as
      // drawn and not an estimate from its length.
      const AFXDisplayList painted = AFXWindowPainter::Snapshot(*first_->GetDlgItem(label));
      const AFXDisplayOp* text = painted.FindText(first_->GetDlgItemText(label));
      ASSERT_NE(text, nullptr) << label << painted.DescribeTexts();
      EXPECT_LE(text->rect.Width(), RectOf(first_, label).Width()) << label;
    }
    const CRect button = RectOf(first_, kMenuViewPictureButton);
    EXPECT_EQ(button.right, picture.left - 3);
    EXPECT_EQ(button.bottom, picture.bottom);
    EXPECT_EQ(button.Size(), CSize(10, 11)) << "the size of its arrow";
  }
}

// Two things are shown by one key stroke: the notice goes to the other editor, which reloads its
// whole header, and the editor being typed into is left alone, since a reload there would
// overwrite fields under the person's hands.
TEST_F(MenuViewTest, TypedTitleReachesTheOtherEditorOnly) {
  AFXRobot robot;
  // Changed behind the editors' backs: only an editor that refreshes shows it.
  menu_->SetNotes("Changé ailleurs");
  // The character lands before the old text, so the robot types at the start of a field it has
  // just entered.
  robot.Type(Field(first_, kMenuViewTitle), "!");
  EXPECT_EQ(menu_->GetTitle(), "!Menu de la semaine");
  EXPECT_EQ(Field(second_, kMenuViewTitle)->GetText(), "!Menu de la semaine");
  EXPECT_EQ(Field(second_, kMenuViewNotes)->GetText(), "Changé ailleurs");
  EXPECT_EQ(Field(first_, kMenuViewNotes)->GetText(), "Sans gluten") << "the typing editor refreshed itself";
}

TEST_F(MenuViewTest, TypedNotesAreStoredAndAnnounced) {
  AFXRobot robot;
  // Emptied first, so that the stored notes are exactly the typed text and not a mix with "Sans
  // gluten".
  Field(first_, kMenuViewNotes)->SetText("");
  robot.Type(Field(first_, kMenuViewNotes), "Bio");
  EXPECT_EQ(menu_->GetNotes(), "Bio");
  EXPECT_EQ(Field(second_, kMenuViewNotes)->GetText(), "Bio");
}

// A text as typed into the servings field and the number the menu must hold afterwards.
struct ServingsCase {
  std::string typed;
  int servings;
};

// GoogleTest finds this overload by argument lookup and uses it to name the case in failure
// messages.
void PrintTo(const ServingsCase& c, std::ostream* out) { *out << "typed \"" << c.typed << "\""; }

class MenuViewServingsTest : public MenuViewTest, public testing::WithParamInterface<ServingsCase> {};

// The conversion skips leading blanks, takes a sign, stops at the first character that is no
// digit, and gives 0 when there is no digit at all. Thus "12a" is stored as 12 and "ab" as 0, and
// neither is refused.
TEST_P(MenuViewServingsTest, TypedServingsUseTheDecimalConversion) {
  AFXRobot robot;
  Field(first_, kMenuViewServings)->SetText("");
  robot.Type(Field(first_, kMenuViewServings), GetParam().typed);
  EXPECT_EQ(menu_->GetServings(), GetParam().servings);
  EXPECT_EQ(second_->GetServings(), GetParam().servings);
  // The other editor shows the number converted back to text, so "12a" typed in one appears as
  // "12" in the other.
  EXPECT_EQ(Field(second_, kMenuViewServings)->GetText(), std::to_string(GetParam().servings));
}

// "9999" is the largest number that fits the field's limit of four characters. CaseName builds the
// test names, since the typed texts contain blanks and signs that GoogleTest does not take in a
// name.
INSTANTIATE_TEST_SUITE_P(Texts, MenuViewServingsTest,
                         testing::Values(ServingsCase{"12a", 12}, ServingsCase{" 7", 7}, ServingsCase{"-3", -3},
                                         ServingsCase{"ab", 0}, ServingsCase{"9999", 9999}),
    [](const testing::TestParamInfo<ServingsCase>& info) { return CaseName("Typed " + info.param.typed); });

TEST_F(MenuViewTest, ServingsSendAPlainChangeAndAnInfoChange) {
  class Kinds : public AFXObserver {
   public:
    // Setting the client connects this observer to the menu through the lock, so notices are
    // counted from the construction on, before the field is touched.
    explicit Kinds(RZRTCObject* menu) : lock_(menu) { lock_.SetClient(this); }
    // The notices are told apart by their dynamic type: an RZMenuInfoChanged counts as info and
    // anything else as plain.
    void Update(AFXChanged& notice) override {
      (dynamic_cast<RZMenuInfoChanged*>(&notice) != nullptr ? info : plain)++;
    }
    int info = 0;
    int plain = 0;

   private:
    AFXPtrLock<RZRTCObject> lock_;
  } kinds(menu_.Get());
  AFXRobot robot;
  Field(first_, kMenuViewServings)->SetText("");
  // A single key is typed because each stored change would send its own pair of notices. The
  // counts of 1 also cover the clearing above, as the observer was already connected then.
  robot.Type(Field(first_, kMenuViewServings), "5");
  EXPECT_EQ(kinds.plain, 1);
  EXPECT_EQ(kinds.info, 1);
}

TEST_F(MenuViewTest, ChosenCourseIsStoredWithItsName) {
  AFXRobot robot;
  CourseBox(first_)->SetFocus();
  // Home goes from the fixture's course 4 to the first entry, so the check sees a real change and
  // also covers index 0.
  robot.Key(VK_HOME);
  EXPECT_EQ(menu_->GetCourse(), 0);
  EXPECT_EQ(menu_->GetCourseName(), "Inconnu");
  EXPECT_EQ(CourseBox(second_)->GetCurSel(), 0);
  robot.Key(VK_DOWN);
  EXPECT_EQ(menu_->GetCourse(), 1);
  // Number and name are stored separately, and the name must be the one at the same index in the
  // view's list.
  EXPECT_EQ(menu_->GetCourseName(), first_->GetCourseNames()[1]);
}

struct QuantityButtonCase {
  char kind;
  std::string label;
  bool enabled;
};

void PrintTo(const QuantityButtonCase& c, std::ostream* out) { *out << "kind " << c.kind; }

class MenuViewQuantityButtonTest : public MenuViewTest, public testing::WithParamInterface<QuantityButtonCase> {};

// The line is made directly in the menu, loaded into the table, and the cell editor is put on it;
// label and enabled state of the button are then read from the window.
TEST_P(MenuViewQuantityButtonTest, FollowsTheLineUnderTheEditor) {
  AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
  item->SetType(GetParam().kind);
  item->SetText("Sel");
  const AFXPtrLock<RZRecipe> recipe = MakeRecipe("Quiche");
  // Only a recipe line gets a recipe. The recipe itself stays held by the local lock until the
  // test ends.
  if (GetParam().kind == 'R') item->SetEmbeddedRecipe(recipe->GetPersistentReference());
  RZMenuTable* table = first_->GetTable();
  table->FillRows();
  table->MoveEditor(AFXCell(1, RZMenuTable::kTextCol));
  // The button is brought up to date while the event queue is idle, so without this turn the
  // checks could read its earlier state.
  AFXEventQueue::Instance().Idle();
  CWnd* button = first_->GetDlgItem(kMenuViewQuantityButton);
  EXPECT_EQ(button->GetWindowText(), GetParam().label);
  EXPECT_EQ(button->IsWindowEnabled(), GetParam().enabled);
  table->MoveEditor(AFXCell(0, 0));
}

// A plain text line keeps the quantity label but disables the button, so the label alone does not
// tell whether a quantity can be set.
INSTANTIATE_TEST_SUITE_P(Kinds, MenuViewQuantityButtonTest,
                         testing::Values(QuantityButtonCase{'I', "Définir la quantité", true},
                                         QuantityButtonCase{'R', "Définir les portions", true},
                                         QuantityButtonCase{'T', "Définir la quantité", false}),
    [](const testing::TestParamInfo<QuantityButtonCase>& info) {
      return CaseName(testing::PrintToString(info.param));
    });

// All three lines have the text "Quiche", but only the two of kind 'R' count, so the text plays no
// part. The same recipe embedded twice gives two objects: duplicates are not merged.
TEST_F(MenuViewTest, AppendixHoldsTheRecipesOfTheRecipeLines) {
  const AFXPtrLock<RZRecipe> quiche = MakeRecipe("Quiche");
  for (char kind : {'R', 'T', 'R'}) {
    AFXPtrLock<RZMenuItem> item = menu_->AddItem(-1);
    item->SetType(kind);
    item->SetText("Quiche");
    if (kind == 'R') item->SetEmbeddedRecipe(quiche->GetPersistentReference());
  }
  AFXPtrLock<RZSelection> appendix = first_->GetAppendixRecipes();
  ASSERT_NE(appendix.Get(), nullptr);
  EXPECT_EQ(appendix->GetObjectType(), kAppendixRecipes);
  EXPECT_EQ(appendix->GetObjectCount(), 2);
  RZRTCObjectUnregister gone;
  first_->Update(gone);
  // The appendix is built from the menu, so once the view has dropped it the result is null and
  // not an empty selection. Callers have to test for that.
  EXPECT_EQ(first_->GetAppendixRecipes().Get(), nullptr);
}

// The keys of the first section of a selection filled by the view.
std::vector<std::uint32_t> SelectionKeys(RZSimpleSelection& selection) {
  std::vector<std::uint32_t> keys;
  // Any other number of sections gives an empty list, which then differs from the keys a test
  // expects.
  if (selection.GetSectionCount() != 1) return keys;
  RTCRCPtr<RTCSortSectionList> section = selection.GetSectionAt(0);
  // The object count is that of the whole selection; it serves as the section's count because
  // exactly one section was found above.
  for (int i = 0; i < selection.GetObjectCount(); ++i) {
    std::uint32_t key = 0;
    section->GetKeyAt(i, key);
    keys.push_back(key);
  }
  return keys;
}

TEST_F(MenuViewTest, SelectionHoldsTheSelectedItemsKeyedByPosition) {
  for (const char* text : {"Soupe", "Pain", "Tarte"}) menu_->AddItem(-1)->SetText(text);
  RZMenuTable* table = first_->GetTable();
  table->FillRows();
  table->SelectRow(1, true);
  table->SelectRow(3, true);
  // Row 20 lies far below the three lines, so it is selected but has no item and must add nothing.
  table->SelectRow(20, true);
  RTCRCPtr<RZSimpleSelection> held = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(menu_.Get()));
  RZSimpleSelection& selection = *held;
  first_->FillSelection(selection);
  EXPECT_EQ(selection.GetObjectCount(), 2);
  // Rows count from 1 and keys from 0, so the selected rows 1 and 3 give the keys 0 and 2. The gap
  // shows that a key is the position in the menu and not in the selection.
  EXPECT_EQ(SelectionKeys(selection), (std::vector<std::uint32_t>{0, 2}));
  EXPECT_EQ(selection.GetClipboardFormat(), RZClipboardFormats::MenuItemRecords());
}

TEST_F(MenuViewTest, SelectionWithoutSelectedRowsHoldsTheWholeMenu) {
  menu_->AddItem(-1)->SetText("Soupe");
  first_->GetTable()->FillRows();
  first_->GetTable()->UnselectAllCells();
  RTCRCPtr<RZSimpleSelection> held = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(menu_.Get()));
  RZSimpleSelection& selection = *held;
  first_->FillSelection(selection);
  ASSERT_EQ(selection.GetObjectCount(), 1);
  EXPECT_EQ(SelectionKeys(selection), std::vector<std::uint32_t>{0});
  // With a single line, the count and the key would be the same for that line and for the whole
  // menu. The clipboard format is what tells the two apart.
  EXPECT_EQ(selection.GetClipboardFormat(), RZClipboardFormats::MenuRecords());
}

// Shopping list and favourites are offered for a selection, page design and publishing for the
// menu itself. The view must ask with the matching kind of subject.
TEST_F(MenuViewTest, ServicesGetTheMenuOrASelectionOfIt) {
  RecordingServices services;
  services.Offer(kMenuSel, vAddSList);
  services.Offer(kMenuSel, vAddFave);
  services.Offer(kMenuTag, vPageDesign);
  services.Offer(kMenuTag, vPublish);
  for (const char* text : {"Soupe", "Pain"}) menu_->AddItem(-1)->SetText(text);
  first_->GetTable()->FillRows();
  first_->GetTable()->SelectRow(2, true);
  first_->AddToShoppingList();
  first_->AddToFavourites();
  EXPECT_TRUE(first_->CanPageDesign());
  EXPECT_TRUE(first_->CanPublish());
  first_->PageDesign();
  first_->Publish();
  ASSERT_EQ(services.runs.size(), 4u);
  const std::vector<std::string> verbs = {vAddSList, vAddFave, vPageDesign, vPublish};
  // Runs are recorded in the order of the calls above, so index i pairs each run with its verb.
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    EXPECT_EQ(services.runs[i].verb, verbs[i]);
    EXPECT_EQ(services.runs[i].window, RZServiceWindow(first_));
  }
  // One section with one object: row 2 is the item at index 1.
  const std::vector<std::vector<RZRTCObject*>> item = {{menu_->GetItem(1).Get()}};
  EXPECT_EQ(services.runs[0].subjectKind, kMenuSel);
  EXPECT_EQ(services.runs[0].sections, item);
  EXPECT_EQ(services.runs[1].sections, item);
  // The cast compares the pointers as the same base type.
  EXPECT_EQ(services.runs[2].subject, static_cast<AFXSubject*>(menu_.Get()));
  EXPECT_EQ(services.runs[3].subjectKind, kMenuTag);
  EXPECT_EQ(services.live, 0);
}

TEST_F(MenuViewTest, AddToUsesTheMealsWindowsParametersAndTheSelectedItems) {
  RecordingServices services;
  services.Offer(kMenuSel, vAddSList);
  for (const char* text : {"Soupe", "Pain"}) menu_->AddItem(-1)->SetText(text);
  first_->GetTable()->FillRows();
  first_->GetTable()->SelectRow(1, true);
  RZAddToParameters params;
  // The field is a bit mask with one bit for each choice, shifted by the choice's number.
  params.disabledChoices = 1 << kAddToMenu;
  AFXRobot robot;
  // The answers are queued before AddTo is called, because the dialog opens and closes inside that
  // call.
  robot.ExpectDialog(RZAddToDlg::IDD)
      .Do([](CDialog& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(RZAddToDlg::kMenuButton)->IsWindowEnabled()) << "the window's parameters say so";
      })
      .SetText(RZAddToDlg::kListNameField, "Samedi")
      .Press(IDOK);
  first_->AddTo(params);
  robot.Verify();
  ASSERT_EQ(services.runs.size(), 1u);
  EXPECT_EQ(services.runs[0].call, "InvokeWithTarget");
  EXPECT_EQ(services.runs[0].subjectKind, kMenuSel);
  EXPECT_EQ(services.runs[0].sections, (std::vector<std::vector<RZRTCObject*>>{{menu_->GetItem(0).Get()}}));
  EXPECT_EQ(params.lastChoice, kAddToShoppingList) << "the dialog's answer is kept in the window's record";
}

TEST_F(MenuViewTest, LetsGoOfAnUnregisteredMenu) {
  RZRTCObjectUnregister notice;
  first_->Update(notice);
  EXPECT_EQ(first_->GetMenu(), nullptr);
  // The servings fall back to 1, the same value a view gives before it is handed a menu.
  EXPECT_EQ(first_->GetServings(), 1);
  EXPECT_EQ(first_->IsEditing(menu_.Get()), 0);
}

}  // namespace
