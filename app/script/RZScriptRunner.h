#pragma once
// Carries out a scenario in the program's windows as a person would, through the
// framework's input path and its robot: each action is input posted to the event queue and
// the loop run until idle, each modal it opens answered by the `answer` lines just before
// it; each check reads what the windows show. Controls are looked for in every top-level
// window, the visible ones first.
//
// The run stops at the first step that fails: a check that does not hold, an action that
// cannot be done (a hidden or missing control, a disabled command), a modal that opens with
// no answer, an answer left unused, a picture that cannot be written. The failure names the
// line, its text and what was found instead.
#include <string>
#include <vector>

#include "app/script/RZScriptStep.h"
#include "host/rtc/RTCStatus.h"
#include "host/ui/AFXRobot.h"

class CMenu;
class CWnd;

class RZScriptRunner {
 public:
  // `frame` is the main window: its menu bar is the one `menu` lines choose from, commands
  // go to it and `dump` without a window draws it.
  explicit RZScriptRunner(CWnd& frame);

  // Runs the steps in order; the first failure stops the run and is the answer.
  RTCStatus Run(const std::vector<RZScriptStep>& steps);

 private:
  // What went wrong in a step, or nothing when it went as written.
  std::string Perform(const RZScriptStep& step);
  std::string Act(const RZScriptStep& step);
  std::string Expect(const RZScriptStep& step);
  std::string ExpectOfWindow(const RZScriptStep& step);
  std::string ExpectOfCommand(const RZScriptStep& step, unsigned command, CMenu* popup);
  std::string Dump(const RZScriptStep& step);
  // The answers written since the last action, queued for the modals of the next one.
  void QueuePendingAnswers();

  // The window that `target` names (the first visible one, else the first); null and
  // `why` set when there is none.
  CWnd* Find(const RZScriptTarget& target, std::string* why) const;
  // The point of the window that `target` names in it: its middle, or the middle of a cell
  // or a row, which must show; false and `why` set when it does not.
  bool PointIn(CWnd& window, const RZScriptTarget& target, std::optional<CPoint>* point, std::string* why) const;
  // The command of the menu bar item at `path`, each pop-up on the way read as it shows once
  // opened; 0 and `why` set when there is no such command.
  unsigned FindMenuCommand(const std::vector<std::string>& path, std::string* why);

  CWnd& frame_;
  AFXRobot robot_;
  std::vector<const RZScriptStep*> pendingAnswers_;
  // How many message boxes had shown when the last action began.
  std::size_t messagesBeforeLastAction_ = 0;
  std::vector<std::string> failures_;
};
