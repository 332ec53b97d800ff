// Dialogs: templates and dialog units, modal runs and end codes, data exchange and its
// refusals, message boxes inside dialogs, the idle update of controls, child dialogs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXControlFactory.h"
#include "host/ui/AFXDialogUnits.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/CDialog.h"
#include "host/ui/resources/RZHostResources.h"
#include "tests/host/ui/core/UiTestSupport.h"
#include "tests/support/CaseName.h"

namespace {

constexpr unsigned kQuantityDialog = 9200;
constexpr unsigned kCount = 1001;
constexpr unsigned kFactor = 1002;
constexpr unsigned kName = 1003;
// Serves twice: as the button's command id and as the code the dialog ends with.
constexpr unsigned kReset = 9;
constexpr unsigned kApply = 1005;
constexpr unsigned kQuestion = 9078;

// A field that types: characters go into its text, Backspace takes the last one out.
class TestField : public CWnd {
 protected:
  void OnChar(unsigned ch, unsigned, unsigned) override {
    std::string text = GetWindowText();
    if (ch == 0x08) {
      if (!text.empty()) text.pop_back();
    } else if (ch >= 0x20 && ch < 0x80) {
      text += static_cast<char>(ch);
    }
    SetWindowText(text);
  }
};

// The lambda runs while the program's static objects are initialized, so the class name is known
// before any test builds a dialog from the template. It returns a value only to give the variable
// something to hold.
[[maybe_unused]] const bool registered = [] {
  AFXControlFactory::Register("TestField", [] { return std::make_unique<TestField>(); });
  return true;
}();

// Positions and sizes are in dialog units, not pixels. The order of the items matters: the
// controls are created in it, and Tab follows it through the items that have WS_TABSTOP.
AFXDialogTemplate QuantityTemplate() {
  AFXDialogTemplate t;
  t.id = kQuantityDialog;
  t.caption = "Quantité";
  t.rect = CRect(0, 0, 200, 100);
  t.items = {
      {0xFFFF, "Label", "Nombre :", CRect(5, 5, 50, 15), WS_VISIBLE},
      {kCount, "TestField", "", CRect(55, 5, 150, 17), WS_VISIBLE | WS_TABSTOP},
      {kFactor, "TestField", "", CRect(55, 20, 150, 32), WS_VISIBLE | WS_TABSTOP},
      {kName, "TestField", "", CRect(55, 35, 150, 47), WS_VISIBLE | WS_TABSTOP},
      {kApply, "PushButton", "Appliquer", CRect(5, 80, 55, 94), WS_VISIBLE | WS_TABSTOP},
      {kReset, "PushButton", "Réinitialiser", CRect(60, 80, 110, 94), WS_VISIBLE | WS_TABSTOP},
      {IDOK, "PushButton", "OK", CRect(115, 80, 155, 94), WS_VISIBLE | WS_TABSTOP},
      {IDCANCEL, "PushButton", "Annuler", CRect(160, 80, 195, 94), WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

// A dialog whose members can be set before it opens and read after it ends. The starting values
// are the ones the tests expect to see in the fields.
class QuantityDlg : public CDialog {
 public:
  explicit QuantityDlg(CWnd* parent = nullptr) : CDialog(kQuantityDialog, parent) {}

  int count = 3;
  double factor = 1.5;
  std::string name = "abc";
  int initCalls = 0;
  bool askBeforeOK = false;
  std::vector<unsigned> controlsAtInit;

  void OnReset() { EndDialog(kReset); }
  void OnUpdateApply(AFXCmdUI* ui) { ui->Enable(!GetDlgItemText(kName).empty()); }

 protected:
  bool OnInitDialog() override {
    ++initCalls;
    // Collects the ids before calling the base class, which shows that the controls already exist
    // when this handler starts.
    for (std::size_t i = 0; i < GetChildCount(); ++i) {
      controlsAtInit.push_back(GetChild(i)->GetDlgCtrlID());
    }
    return CDialog::OnInitDialog();
  }
  void OnOK() override {
    // Without askBeforeOK the condition stops early and no box appears. Any answer but Yes returns
    // before CDialog::OnOK, so the fields are not taken and the dialog stays open.
    if (askBeforeOK && AfxMessageBox(kQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return;
    }
    CDialog::OnOK();
  }
  // Runs in both directions, as dx decides: members to fields when the dialog opens, fields to
  // members on OK. The order is part of the behaviour, since a refused field stops the exchange
  // and later members keep their values. DDV_MaxChars must directly follow the DDX_Text of its own
  // field, so that a refusal puts the focus on that field.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kCount, count);
    DDX_Text(dx, kFactor, factor);
    DDX_Text(dx, kName, name);
    DDV_MaxChars(dx, name, 3);
  }
  const AFXCommandMap* GetCommandMap() const override {
    static const AFXCommandTable<QuantityDlg> table = AFXCommandTable<QuantityDlg>(CDialog::GetCommandMap())
                                                          .On(kReset, &QuantityDlg::OnReset)
                                                          .OnUpdate(kApply, &QuantityDlg::OnUpdateApply);
    return &table;
  }
};

class DialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A dialog finds its template and a message box its text by id, so both have to be registered
    // before a test opens one.
    resources_.AddDialog(QuantityTemplate());
    resources_.AddString(kQuestion, "Remplacer le repas ?");
  }
};

TEST_F(DialogTest, ControlsExistFromTheTemplateWhenOnInitDialogRunsAndTheFieldsAreFilled) {
  AFXRobot robot;
  QuantityDlg dialog;
  // The script is queued before DoModal because that call returns only once the dialog has ended.
  // The robot plays the steps while the modal run is going on.
  robot.ExpectDialog(kQuantityDialog).Do([](CDialog& d) {
    EXPECT_EQ(d.GetWindowText(), "Quantité");
    EXPECT_EQ(d.GetDlgItemText(kCount), "3");
    EXPECT_EQ(d.GetDlgItemText(kFactor), "1.5");
    EXPECT_EQ(d.GetDlgItemText(kName), "abc");
    EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kCount)) << "the first tab stop has the focus";
    EXPECT_EQ(d.GetDlgItem(kCount)->GetClassName(), "TestField");
    EXPECT_EQ(d.GetDlgItem(kApply)->GetWindowText(), "Appliquer") << "an unknown class stands in as a plain window";
  }).Press(IDCANCEL);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.initCalls, 1);
  EXPECT_EQ(dialog.controlsAtInit,
            (std::vector<unsigned>{0xFFFF, kCount, kFactor, kName, kApply, kReset, IDOK, IDCANCEL}));
  // Only the window is gone after DoModal; the object lives on, so its members can still be read.
  EXPECT_FALSE(dialog.IsWindow());
}

struct EndCase {
  const char* name;
  // Adds steps to the script it is handed, so one test body can end the dialog by a button or by a
  // key.
  std::function<void(AFXDialogScript&)> script;
  int result;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class DialogEndTest : public DialogTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DialogEndTest, EndCodes) {
  AFXRobot robot;
  QuantityDlg dialog;
  AFXDialogScript script = robot.ExpectDialog(kQuantityDialog);
  // The steps are added after ExpectDialog has returned, through the object it gave back, but
  // still before DoModal starts.
  GetParam().script(script);
  EXPECT_EQ(dialog.DoModal(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogEndTest,
    ::testing::Values(EndCase{"OK", [](AFXDialogScript& s) { s.Press(IDOK); }, IDOK},
                      EndCase{"Cancel", [](AFXDialogScript& s) { s.Press(IDCANCEL); }, IDCANCEL},
                      EndCase{"Reset", [](AFXDialogScript& s) { s.Press(kReset); }, 9},
                      EndCase{"ReturnKey", [](AFXDialogScript& s) { s.Key(VK_RETURN); }, IDOK},
                      EndCase{"EscapeKey", [](AFXDialogScript& s) { s.Key(VK_ESCAPE); }, IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, FieldsGoToTheMembersOnOK) {
  AFXRobot robot;
  QuantityDlg dialog;
  // Blanks around a number are ignored and a comma is taken as the decimal mark, so "2,25" gives
  // 2.25. In the name, "\b" takes the "c" off "abc" and "x" is added, which gives "abx", just
  // within the limit of 3.
  robot.ExpectDialog(kQuantityDialog).SetText(kCount, " 12 ").SetText(kFactor, "2,25").Type(kName, "\bx").Press(IDOK);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.count, 12);
  EXPECT_DOUBLE_EQ(dialog.factor, 2.25);
  EXPECT_EQ(dialog.name, "abx");
}

TEST_F(DialogTest, TabAndShiftTabMoveTheFocusInTheDialog) {
  AFXRobot robot;
  QuantityDlg dialog;
  // The focus starts on the count. Tab moves it to the factor, the first Shift+Tab brings it back,
  // and the second passes the start and wraps to Cancel, the last tab stop of the template.
  robot.ExpectDialog(kQuantityDialog)
      .Key(VK_TAB)
      .Do([](CDialog& d) { EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kFactor)); })
      .Key(VK_TAB, MK_SHIFT)
      .Key(VK_TAB, MK_SHIFT)
      .Do([](CDialog& d) { EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDCANCEL)) << "wraps to the last"; })
      .Press(IDCANCEL);
  dialog.DoModal();
}

TEST_F(DialogTest, MessageBoxInsideAModalDialogIsAnsweredAndTheDialogStaysOpenOnTheField) {
  AFXRobot robot;
  QuantityDlg dialog;
  robot.ExpectDialog(kQuantityDialog)
      .SetText(kCount, "abc")
      .Press(IDOK)
      .Do([](CDialog& d) {
        EXPECT_TRUE(d.IsWindowVisible()) << "the refused field keeps the dialog open";
        EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(kCount));
      })
      .SetText(kCount, "42")
      .Press(IDOK);
  // Queued after the dialog's script but used in the middle of it. It has to be in place before
  // DoModal, since the box opens during that call.
  robot.ExpectMessageBox(kStrParseInt, IDOK);

  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.count, 42);
  const AFXRobot::MessageBoxSeen* box = robot.GetLastMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text, "Veuillez entrer un nombre entier.");
  EXPECT_EQ(box->icon, MB_ICONWARNING);
  EXPECT_EQ(box->buttons, std::vector<int>{IDOK});
}

TEST_F(DialogTest, QuestionAnsweredNoLeavesTheDialogOpenAndYesEndsIt) {
  AFXRobot robot;
  QuantityDlg dialog;
  dialog.askBeforeOK = true;
  // Each press asks the question once, and the answers are used in the order they were queued: the
  // first press gets No and leaves the dialog open, the second gets Yes and ends it.
  robot.ExpectDialog(kQuantityDialog).Press(IDOK).Press(IDOK);
  // The two expectations name the same question, once by its string id and once by its text.
  robot.ExpectMessageBox(kQuestion, IDNO).ExpectMessageBoxText("Remplacer le repas ?", IDYES);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_EQ(robot.GetMessageBoxes().size(), 2u);
  const AFXRobot::MessageBoxSeen& box = robot.GetMessageBoxes()[0];
  EXPECT_EQ(box.stringId, kQuestion);
  EXPECT_EQ(box.caption, AFXMessageBoxWnd::GetDefaultCaption());
  EXPECT_EQ(box.icon, MB_ICONQUESTION);
  EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
}

struct RefusalCase {
  const char* name;
  unsigned field;
  std::string text;
  std::string message;  // empty: accepted
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class DataExchangeTest : public DialogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DataExchangeTest, FieldsThatDoNotHoldTheirKindAreRefusedWithTheStandardMessage) {
  const RefusalCase& c = GetParam();
  QuantityDlg dialog;
  // Created without a modal run, so the test can call UpdateData itself. The other fields keep the
  // valid starting values, so only the field under test can be refused.
  ASSERT_TRUE(dialog.CreateEx({}));
  dialog.SetDlgItemText(c.field, c.text);
  // Set after the window was created, because creating it copies the members into the fields; set
  // earlier, these values would have ended up there.
  dialog.count = -1;  // the members show what the exchange took
  dialog.factor = -1;
  dialog.name = "-";
  AFXRobot robot;
  if (!c.message.empty()) {
    // Queued only when a refusal is expected, as an accepted text opens no box.
    robot.ExpectMessageBoxText(c.message, IDOK);
  }
  const bool accepted = dialog.UpdateData(true);
  EXPECT_EQ(accepted, c.message.empty());
  if (!accepted) {
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(c.field));
    // The name is left out because it is the last field exchanged: its own DDX_Text comes before
    // the length check, and no later member remains to compare.
    if (c.field != kName) {
      EXPECT_EQ(dialog.name, "-") << "fields after the refused one are not taken";
    }
    ASSERT_NE(robot.GetLastMessageBox(), nullptr);
    EXPECT_EQ(robot.GetLastMessageBox()->icon, MB_ICONWARNING);
  }
  dialog.DestroyWindow();
}

// Whole numbers must use up the whole text and fit an int, so "12abc" and 99999999999, which is
// above 2147483647, are refused. Reals accept a comma or an exponent but not "inf" or "0x10",
// which strtod would read as numbers. The length limit counts characters: "éèà" is 3 characters
// though 6 bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Table, DataExchangeTest,
    ::testing::Values(RefusalCase{"WholeNumber", kCount, "17", ""},
                      RefusalCase{"NegativeWithBlanks", kCount, " -7 ", ""},
                      RefusalCase{"Letters", kCount, "abc", "Veuillez entrer un nombre entier."},
                      RefusalCase{"TrailingLetters", kCount, "12abc", "Veuillez entrer un nombre entier."},
                      RefusalCase{"EmptyWhole", kCount, "", "Veuillez entrer un nombre entier."},
                      RefusalCase{"RealForWhole", kCount, "1.5", "Veuillez entrer un nombre entier."},
                      RefusalCase{"TooLargeForInt", kCount, "99999999999", "Veuillez entrer un nombre entier."},
                      RefusalCase{"RealWithComma", kFactor, "0,75", ""},
                      RefusalCase{"RealWithExponent", kFactor, "1e3", ""},
                      RefusalCase{"NotAReal", kFactor, "x", "Veuillez entrer un nombre."},
                      RefusalCase{"Infinity", kFactor, "inf", "Veuillez entrer un nombre."},
                      RefusalCase{"Hexadecimal", kFactor, "0x10", "Veuillez entrer un nombre."},
                      RefusalCase{"ThreeAccentedCharacters", kName, "éèà", ""},
                      RefusalCase{"FourCharacters", kName, "abcd", "Veuillez ne pas entrer plus de 3 caractères."}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above checks one field at a time; here a single exchange has to fill all three
// members.
TEST_F(DialogTest, AcceptedFieldsAreAllTaken) {
  QuantityDlg dialog;
  ASSERT_TRUE(dialog.CreateEx({}));
  dialog.SetDlgItemText(kCount, "8");
  dialog.SetDlgItemText(kFactor, "0,5");
  dialog.SetDlgItemText(kName, "éèà");
  ASSERT_TRUE(dialog.UpdateData(true));
  EXPECT_EQ(dialog.count, 8);
  EXPECT_DOUBLE_EQ(dialog.factor, 0.5);
  EXPECT_EQ(dialog.name, "éèà");
  dialog.DestroyWindow();
}

TEST_F(DialogTest, IdleUpdateEnablesControlsThroughTheirUpdateHandlers) {
  AFXRobot robot;
  QuantityDlg dialog;
  robot.ExpectDialog(kQuantityDialog)
      .SetText(kName, "")
      .Do([](CDialog& d) { EXPECT_FALSE(d.GetDlgItem(kApply)->IsWindowEnabled()); })
      .SetText(kName, "x")
      .Do([](CDialog& d) {
        EXPECT_TRUE(d.GetDlgItem(kApply)->IsWindowEnabled());
        // Reset has a command handler but no update handler, and the idle update must not disable
        // it for that.
        EXPECT_TRUE(d.GetDlgItem(kReset)->IsWindowEnabled()) << "a control without update handler keeps its state";
      })
      .Press(IDCANCEL);
  dialog.DoModal();
}

TEST_F(DialogTest, TheOwnerIsDisabledWhileTheDialogRuns) {
  CWnd owner;
  owner.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 500, 400), 0});
  AFXRobot robot;
  QuantityDlg dialog(&owner);
  robot.ExpectDialog(kQuantityDialog)
      .Do([&owner](CDialog& d) {
        // Disabled only while the modal run lasts: the check after DoModal finds the owner enabled
        // again.
        EXPECT_FALSE(owner.IsWindowEnabled());
        EXPECT_EQ(d.GetOwner(), &owner);
      })
      .Press(IDCANCEL);
  dialog.DoModal();
  EXPECT_TRUE(owner.IsWindowEnabled());
  owner.DestroyWindow();
}

TEST_F(DialogTest, ChildDialogLivesInsideItsParentAndEndDialogHidesIt) {
  CWnd main;
  main.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 800, 600), 0});
  // Being a child, the dialog takes the rectangle given here and not the size in the template, but
  // its controls still come from the template. The parent sits at (0, 0), so the window rectangle
  // equals the one passed in.
  auto* editor = main.CreateChild(std::make_unique<QuantityDlg>(), {"", "", WS_VISIBLE, CRect(200, 0, 600, 300), 9300});
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetParent(), &main);
  EXPECT_EQ(editor->GetWindowRect(), CRect(200, 0, 600, 300));
  EXPECT_NE(editor->GetDlgItem(kCount), nullptr);
  EXPECT_FALSE(editor->IsModal());
  // There is no modal run to stop, so this only hides the dialog; its window stays until the
  // parent is destroyed.
  editor->EndDialog(IDOK);
  EXPECT_FALSE(editor->IsWindowVisible());
  main.DestroyWindow();
}

TEST_F(DialogTest, MissingTemplateFailsTheDialog) {
  // No template is registered under this id. The result -1 keeps the failure apart from the codes
  // a dialog ends with, such as IDOK or 9.
  CDialog dialog(4242);
  EXPECT_EQ(dialog.DoModal(), -1);
}

// The base is the average character size in pixels; the units are what it converts into the
// expected pixels.
struct UnitsCase {
  CSize base;
  CRect units;
  CRect pixels;
};

void PrintTo(const UnitsCase& c, std::ostream* out) {
  *out << "base " << c.base.cx << "x" << c.base.cy << ", units " << c.units.left << "," << c.units.top << ","
       << c.units.right << "," << c.units.bottom;
}

class DialogUnitsTest : public DialogTest, public ::testing::WithParamInterface<UnitsCase> {};

TEST_P(DialogUnitsTest, DialogUnitsBecomePixelsFromTheFontsAverageCharacter) {
  const UnitsCase& c = GetParam();
  EXPECT_EQ(AFXDialogUnits::ToPixels(c.units, c.base), c.pixels);
}

// Horizontal units are quarters of the base width and vertical units eighths of its height, with
// fractions cut off. For a 6x13 base, left is 10 * 6 / 4 = 15, top is 20 * 13 / 8 = 32.5, so 32,
// and bottom is 70 * 13 / 8 = 113.75, so 113. The last case would give 2 and 5 in places if the
// results were rounded.
INSTANTIATE_TEST_SUITE_P(Table, DialogUnitsTest,
                         ::testing::Values(UnitsCase{CSize(6, 13), CRect(10, 20, 110, 70), CRect(15, 32, 165, 113)},
                                           UnitsCase{CSize(8, 16), CRect(10, 20, 110, 70), CRect(20, 40, 220, 140)},
                                           UnitsCase{CSize(7, 15), CRect(0, 0, 4, 8), CRect(0, 0, 7, 15)},
                                           UnitsCase{CSize(6, 13), CRect(1, 1, 3, 3), CRect(1, 1, 4, 4)}),
    [](const ::testing::TestParamInfo<UnitsCase>& info) { return CaseName(::testing::PrintToString(info.param)); });

TEST_F(DialogTest, DialogAndControlsAreSizedWithTheMeasuredFont) {
  AFXDialogUnits::SetMeasure([](const std::string& font, int points) {
    // QuantityTemplate sets no font, so these are the defaults a template starts with.
    EXPECT_EQ(font, "MS Shell Dlg");
    EXPECT_EQ(points, 8);
    return CSize(8, 16);
  });
  QuantityDlg dialog;
  ASSERT_TRUE(dialog.CreateEx({}));
  EXPECT_EQ(dialog.GetClientRect(), CRect(0, 0, 400, 200));
  // An 8x16 base doubles both directions, so the field at (55, 5, 150, 17) lands on (110, 10, 300,
  // 34) and the 200 by 100 dialog becomes 400 by 200.
  EXPECT_EQ(dialog.GetDlgItem(kCount)->GetWindowRect(), CRect(110, 10, 300, 34));
  dialog.DestroyWindow();
  // The measure is shared by all dialogs, so it is taken out again; later tests would otherwise be
  // laid out with the 8x16 base.
  AFXDialogUnits::SetMeasure(nullptr);
}

}  // namespace
