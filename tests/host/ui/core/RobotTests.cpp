// The robot's scripted answers and the failures it reports: modals nobody scripted, answers
// left unused or not fitting, buttons that cannot be pressed; the file dialog.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/CDialog.h"
#include "host/ui/CFileDialog.h"
#include "host/ui/CMenu.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

constexpr unsigned kCourseDialog = 9112;
constexpr unsigned kConfirm = 9080;

// Gives each test one dialog with an enabled OK and a disabled Cancel button, and one text for
// message boxes.
class RobotTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    AFXDialogTemplate t;
    t.id = kCourseDialog;
    t.rect = CRect(0, 0, 100, 60);
    t.items = {{IDOK, "PushButton", "OK", CRect(5, 40, 45, 54), WS_VISIBLE | WS_TABSTOP},
               {IDCANCEL, "PushButton", "Annuler", CRect(50, 40, 95, 54), WS_VISIBLE | WS_TABSTOP | WS_DISABLED}};
    resources_.AddDialog(t);
    resources_.AddString(kConfirm, "Voulez-vous vraiment supprimer ce menu ?");
  }

  // Looks for a part of a message, so a test can pin down what matters without repeating the whole
  // wording.
  bool Failed(const std::string& part) const {
    for (const std::string& f : failures_) {
      if (f.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::string AllFailures() const {
    std::string all;
    for (const std::string& f : failures_) all += f + "\n";
    return all;
  }
};

TEST_F(RobotTest, AnUnscriptedMessageBoxFailsNamingItAndEndsDismissed) {
  // Comes before the robot and the modal; with the handler from SetUp the expected failure would
  // fail this test.
  CaptureFailures();
  AFXRobot robot;
  // A Yes/No box has no Cancel, so being dismissed gives IDNO.
  EXPECT_EQ(AfxMessageBox(kConfirm, MB_YESNO | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(failures_.size(), 1u) << AllFailures();
  EXPECT_TRUE(Failed("unscripted message box 9080 \"Voulez-vous vraiment supprimer ce menu ?\"")) << AllFailures();
}

TEST_F(RobotTest, AnUnscriptedDialogFailsNamingItsTemplate) {
  CaptureFailures();
  AFXRobot robot;
  CDialog dialog(kCourseDialog);
  // Cancelling an unscripted dialog does not go through its button: Cancel is disabled in this
  // template.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(Failed("unscripted dialog 9112 opened")) << AllFailures();
}

TEST_F(RobotTest, AnUnusedAnswerFailsAtVerifyAndAtTheRobotsEnd) {
  CaptureFailures();
  {
    AFXRobot robot;
    robot.ExpectMessageBox(kConfirm, IDYES);
    // Verify also drops the answer it reports. Otherwise the robot's end would report it again,
    // and the count below would be 3 instead of 2.
    robot.Verify();
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_TRUE(Failed("scripted answer for message box 9080 was not used"));
    // Left unused on purpose: the robot's destructor at the end of this block has to report it.
    robot.ExpectDialog(kCourseDialog).Press(IDOK);
  }
  ASSERT_EQ(failures_.size(), 2u);
  EXPECT_TRUE(Failed("scripted answer for dialog 9112 was not used"));
}

TEST_F(RobotTest, AModalThatDoesNotFitTheNextAnswerFailsNamingBoth) {
  CaptureFailures();
  AFXRobot robot;
  robot.ExpectDialog(kCourseDialog).Press(IDOK);
  // The box is dismissed with its only button. The dialog's answer is not used up by it, so Verify
  // still finds it below.
  EXPECT_EQ(AfxMessageBox("Nothing to analyze!"), IDOK);
  EXPECT_TRUE(Failed("message box \"Nothing to analyze!\" opened, but the next scripted answer is for dialog 9112"))
      << AllFailures();
  robot.Verify();
  EXPECT_TRUE(Failed("dialog 9112 was not used"));
}

TEST_F(RobotTest, ADialogStillOpenAfterItsStepsFailsAndIsCancelled) {
  CaptureFailures();
  AFXRobot robot;
  // A step that does nothing uses up the script while the dialog stays open, which the robot ends
  // by cancelling.
  robot.ExpectDialog(kCourseDialog).Do([](CDialog&) {});
  CDialog dialog(kCourseDialog);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(Failed("dialog 9112 is still open after its scripted steps")) << AllFailures();
}

TEST_F(RobotTest, StepsLeftWhenTheDialogClosesFail) {
  CaptureFailures();
  AFXRobot robot;
  // The first press closes the dialog, so the second has nothing to act on. The result remains
  // IDOK.
  robot.ExpectDialog(kCourseDialog).Press(IDOK).Press(IDOK);
  CDialog dialog(kCourseDialog);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(Failed("dialog 9112 closed with 1 scripted steps unused")) << AllFailures();
}

TEST_F(RobotTest, PressingADisabledOrMissingButtonFails) {
  CaptureFailures();
  AFXRobot robot;
  // A failed step does not end the script: button 2 (IDCANCEL) is disabled, 77 does not exist, and
  // the third step still closes the dialog.
  robot.ExpectDialog(kCourseDialog).Press(IDCANCEL).Press(77).Press(IDOK);
  CDialog dialog(kCourseDialog);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(Failed("button 2 of dialog 9112 cannot be pressed: it is disabled")) << AllFailures();
  EXPECT_TRUE(Failed("dialog 9112 has no button 77")) << AllFailures();
}

TEST_F(RobotTest, AMessageBoxAnswerWithAButtonItDoesNotHaveFails) {
  CaptureFailures();
  AFXRobot robot;
  // IDYES is 6, a button that an OK-only box lacks, so the box falls back to IDOK.
  robot.ExpectMessageBoxText("Nothing to analyze!", IDYES);
  EXPECT_EQ(AfxMessageBox("Nothing to analyze!"), IDOK);
  EXPECT_TRUE(Failed("has no button 6")) << AllFailures();
}

TEST_F(RobotTest, TheRobotSeesTheMessageBoxTextCaptionIconAndButtons) {
  struct Case {
    unsigned type;
    unsigned icon;
    std::vector<int> buttons;
    int press;
  };
  // The expected icon is the type without its button bits, 0 when there is none. The buttons are
  // compared in order, from left to right as listed.
  const std::vector<Case> cases = {
      {MB_OK, 0, {IDOK}, IDOK},
      {MB_OKCANCEL | MB_ICONWARNING, MB_ICONWARNING, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, MB_ICONQUESTION, {IDYES, IDNO}, IDYES},
      {MB_YESNOCANCEL | MB_ICONSTOP, MB_ICONSTOP, {IDYES, IDNO, IDCANCEL}, IDNO},
      {MB_OK | MB_ICONINFORMATION, MB_ICONINFORMATION, {IDOK}, IDOK},
  };
  CWnd owner;
  owner.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 100, 100), 0});
  for (const Case& c : cases) {
    // A new robot for each case, so the last box seen can only be the one from this case.
    AFXRobot robot;
    robot.ExpectMessageBoxText("Erreur 5 : Impossible de  supprimer X", c.press);
    EXPECT_EQ(owner.MessageBox("Erreur 5 : Impossible de  supprimer X", "Repas", c.type), c.press);
    const AFXRobot::MessageBoxSeen* seen = robot.GetLastMessageBox();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->caption, "Repas");
    EXPECT_EQ(seen->icon, c.icon);
    EXPECT_EQ(seen->buttons, c.buttons);
  }
  owner.DestroyWindow();
}

TEST_F(RobotTest, TheNextModalIsAnsweredByTheTextOrTheIdOfItsButton) {
  CWnd owner;
  owner.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 100, 100), 0});
  {
    AFXRobot robot;
    // Answers are used in the order they were scripted: the first box is answered by its French
    // button text, the second by id.
    robot.PressInNextModal("Non").PressInNextModal(IDYES);
    EXPECT_EQ(owner.MessageBox("Remplacer ?", "", MB_YESNO), IDNO);
    EXPECT_EQ(owner.MessageBox("Remplacer ?", "", MB_YESNO), IDYES);
  }
  resources_.AddDialog([] {
    AFXDialogTemplate t;
    t.id = 9113;
    t.rect = CRect(0, 0, 100, 60);
    t.items = {{IDOK, "Button", "&Valider", CRect(5, 40, 45, 54), WS_VISIBLE | WS_TABSTOP}};
    return t;
  }());
  AFXRobot robot;
  // The robot compares the text without the mnemonic mark, so "Valider" finds the button
  // "&Valider".
  robot.PressInNextModal("Valider");
  CDialog dialog(9113);
  EXPECT_EQ(dialog.DoModal(), IDOK) << "the text as a person reads it, without its \"&\"";
  owner.DestroyWindow();
}

TEST_F(RobotTest, AnAnswerForTheNextModalNamesTheButtonItDoesNotFind) {
  CaptureFailures();
  AFXRobot robot;
  robot.PressInNextModal("Peut-être");
  // The box is still answered, by its own OK, so a wrong button text cannot leave the modal open.
  EXPECT_EQ(AfxMessageBox("Nothing to analyze!"), IDOK);
  EXPECT_TRUE(Failed("message box \"Nothing to analyze!\" has no button \"Peut-être\"")) << AllFailures();
  // No modal follows, so this answer can only be reported by Verify, which names the button as
  // there is no id to give.
  robot.PressInNextModal("Oui");
  robot.Verify();
  EXPECT_TRUE(Failed("scripted answer for the next modal (button \"Oui\") was not used")) << AllFailures();
}

TEST_F(RobotTest, ChoosingADisabledOrMissingPopupItemFails) {
  CaptureFailures();
  CWnd owner;  // handles nothing: every command is disabled
  owner.CreateEx({"", "", WS_VISIBLE, CRect(0, 0, 100, 100), 0});
  CMenu menu;
  menu.AppendMenu(MF_STRING, kCmdEditCopy, "Co&pier");
  AFXRobot robot;
  robot.ChoosePopupItem(kCmdEditCopy).ChoosePopupItem(4242);
  // With TPM_RETURNCMD the result is the chosen command, and 0 when none was. Each call uses up
  // one scripted choice: first the disabled item, then the missing one.
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
  EXPECT_TRUE(Failed("command 57634 of the pop-up menu is disabled")) << AllFailures();
  EXPECT_TRUE(Failed("pop-up menu has no command 4242")) << AllFailures();
  owner.DestroyWindow();
}

TEST_F(RobotTest, TheFileDialogReturnsTheChosenExistingFile) {
  const std::string path = ::testing::TempDir() + "robot-picture.png";
  // The temporary stream is closed at the end of this statement, so the file exists before the
  // dialog checks for it.
  std::ofstream(path) << "png";
  AFXRobot robot;
  // Two answers for two runs of the same dialog: the first picks the file, the second cancels.
  robot.ChooseFile(path).CancelFileDialog();
  CFileDialog dialog(true, "", "", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Images (*.png)|*.png||");
  dialog.SetTitle("Insérer une image");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), path);
  EXPECT_EQ(dialog.GetFileName(), "robot-picture.png");
  EXPECT_EQ(dialog.GetFileExt(), "png");
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The cancelled run is recorded as well, so there are two entries.
  ASSERT_EQ(robot.GetFileDialogs().size(), 2u);
  EXPECT_EQ(robot.GetFileDialogs()[0].title, "Insérer une image");
  EXPECT_EQ(robot.GetFileDialogs()[0].filter, "Images (*.png)|*.png||");
  std::remove(path.c_str());
}

TEST_F(RobotTest, TheFileDialogRefusesAMissingFileWhenItMustExist) {
  CaptureFailures();
  AFXRobot robot;
  robot.ChooseFile("/nonexistent/picture.png");
  CFileDialog dialog(true, "", "", OFN_FILEMUSTEXIST);
  // The file does not exist, and OFN_FILEMUSTEXIST makes the choice fail, so the dialog ends as
  // cancelled.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(Failed("cannot choose /nonexistent/picture.png")) << AllFailures();
}

TEST_F(RobotTest, WithoutADriverAModalFailsInsteadOfWaitingForever) {
  CaptureFailures();
  // No robot exists here, so nothing could ever close the box; it reports a failure and returns
  // its default at once.
  EXPECT_EQ(AfxMessageBox("Nothing to analyze!"), IDOK);
  EXPECT_TRUE(Failed("message box \"Nothing to analyze!\" opened with no one to answer it")) << AllFailures();
}

}  // namespace
