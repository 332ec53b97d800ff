/*
 * Plays the steps of a scenario on a frame window and stops at the first that fails, with a
 * message quoting its line. Run calls Perform for each step: an answer is kept aside, an
 * expectation or a dump looks at the windows, and the rest goes to Act, which drives the robot.
 * Find looks the target up afresh each time, and PlaceProblem must approve its cell, day or row
 * before PlaceRect uses it. Methods report success as an empty string, a null or zero result as
 * failure; what the framework reports meanwhile gathers in failures_, and Run adds it.
 */
#include "app/script/RZScriptRunner.h"

#include <algorithm>
#include <functional>

#include "app/FileOutput.h"
#include "app/script/RZScriptReader.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXFailure.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/CMenu.h"
#include "host/ui/CWnd.h"
#include "host/ui/calendar/AFXCalendarCtrl.h"
#include "host/ui/controls/AFXComboBox.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/grid/AFXTableControl.h"
#include "host/ui/paint/AFXSvgRenderer.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/text/RZDateParts.h"
#include "host/ui/text/RZText.h"

namespace {

std::string Quoted(const std::string& text) { return "« " + text + " »"; }

std::string JoinPath(const std::vector<std::string>& path, std::size_t count) {
  std::string joined;
  // Taking only the first `count` items lets an error name the part of the path already followed.
  for (std::size_t i = 0; i < count && i < path.size(); ++i) joined += (i == 0 ? "" : " > ") + path[i];
  return joined;
}

// Whether a window's text reads `text` for a person: as it is, or without its "&" marks and
// the blanks at its ends, which do not show (the course names begin with one).
bool Reads(const std::string& windowText, const std::string& text) {
  return windowText == text || RZTrim(CMenu::PlainText(windowText)) == text;
}

void Collect(CWnd& window, const std::function<bool(const CWnd&)>& matches, std::vector<CWnd*>* found) {
  // Parents come before their children, and Find's ranks and first visible match depend on this
  // order. Hidden windows are visited too; leaving them out is up to `matches`.
  if (matches(window)) found->push_back(&window);
  for (std::size_t i = 0; i < window.GetChildCount(); ++i) Collect(*window.GetChild(i), matches, found);
}

// The texts of a menu's items, to say what it offers.
std::string ItemsOf(const CMenu& menu) {
  std::string items;
  for (unsigned i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    if ((item->flags & MF_SEPARATOR) != 0) continue;
    items += (items.empty() ? "" : ", ") + CMenu::PlainText(item->text);
  }
  return items;
}

std::string StateWord(bool on, const char* yes, const char* no) { return on ? yes : no; }

// The list box row (from 0) that a target of a row names; -1 when there is none.
int RowIndex(const CListBox& list, const RZScriptTarget& target) {
  if (target.place == RZScriptTarget::Place::kRowText) return list.FindStringExact(-1, target.rowText);
  // Rows count from 1 in a scenario and from 0 in the list: with 5 rows, row 5 gives 4 and row 6
  // gives -1. The reader has refused row 0.
  return target.row <= static_cast<unsigned>(list.GetCount()) ? static_cast<int>(target.row) - 1 : -1;
}

// The date of day `day` of the month a calendar shows (the one its title names: that of the
// display date plus a week, as the Meals window's month titles say); nothing past its end.
std::optional<long> DayOfShownMonth(const AFXCalendarCtrl& calendar, unsigned day) {
  // Dates count in seconds. The display date may lie in the month before: 28 January plus 7 days
  // is 4 February, so February is the month shown, and its day 30 gives nothing.
  constexpr long kWeek = 7 * 86400;
  const RZDateParts month = RZSplitDate(calendar.GetDisplayDate() + kWeek);
  if (static_cast<int>(day) > RZDaysInMonth(month.year, month.month)) return std::nullopt;
  return RZMakeDate(month.year, month.month, static_cast<int>(day));
}

// The cell that a target of a cell or a day names in `table`; (0, 0) when the day is not shown.
AFXCell CellOf(const AFXTableControl& table, const RZScriptTarget& target) {
  if (target.place == RZScriptTarget::Place::kCell) return AFXCell(target.row, target.col);
  // A reference cast throws when `table` is no calendar, so PlaceProblem must have checked a day
  // target's control first.
  const auto& calendar = dynamic_cast<const AFXCalendarCtrl&>(table);
  const std::optional<long> date = DayOfShownMonth(calendar, target.row);
  return date ? calendar.Find(*date) : AFXCell();
}

// Why the cell, the day or the row that `target` names is not in `window`; empty when it is
// (or the target is the whole window).
std::string PlaceProblem(CWnd& window, const RZScriptTarget& target) {
  // Each place is checked for the type of its control, then for its existence. PointIn and
  // ExpectOfWindow call this first, because the casts in PlaceRect and CellOf rely on it.
  switch (target.place) {
    case RZScriptTarget::Place::kWhole:
      return "";
    case RZScriptTarget::Place::kDay: {
      const auto* calendar = dynamic_cast<const AFXCalendarCtrl*>(&window);
      if (calendar == nullptr) return target.Describe() + " : le contrôle n'est pas un calendrier";
      // Tested apart from the cell below, since CellOf answers row 0 in both cases and could not
      // tell which it was.
      if (!DayOfShownMonth(*calendar, target.row)) return target.Describe() + " : le mois montré n'a pas ce jour";
      if (CellOf(*calendar, target).row == 0) return target.Describe() + " : le calendrier ne montre pas ce jour";
      return "";
    }
    case RZScriptTarget::Place::kCell: {
      const auto* table = dynamic_cast<const AFXTableControl*>(&window);
      if (table == nullptr) return target.Describe() + " : le contrôle n'est pas une table";
      // The upper bounds are enough: the reader has refused 0 for both numbers.
      if (target.row > table->GetRowCount() || target.col > table->GetColCount()) {
        return target.Describe() + " : la table a " + std::to_string(table->GetRowCount()) + " lignes et " +
               std::to_string(table->GetColCount()) + " colonnes";
      }
      return "";
    }
    case RZScriptTarget::Place::kRow:
    case RZScriptTarget::Place::kRowText: {
      const auto* list = dynamic_cast<const CListBox*>(&window);
      if (list == nullptr) return target.Describe() + " : le contrôle n'est pas une liste";
      if (RowIndex(*list, target) < 0) {
        return target.Describe() + " : la liste a " + std::to_string(list->GetCount()) + " lignes" +
               (target.place == RZScriptTarget::Place::kRowText ? ", aucune ne s'appelle " + Quoted(target.rowText) : "");
      }
      return "";
    }
  }
  return "";
}

// The rectangle of the place that `target` names in `window`, in its client coordinates: the
// whole client area, a cell, a day or a row. Requires: PlaceProblem found nothing wrong.
CRect PlaceRect(CWnd& window, const RZScriptTarget& target) {
  CRect place = window.GetClientRect();
  if (target.place == RZScriptTarget::Place::kCell || target.place == RZScriptTarget::Place::kDay) {
    const auto& table = dynamic_cast<const AFXTableControl&>(window);
    table.GetLocalCellRect(CellOf(table, target), place);
  } else if (target.place != RZScriptTarget::Place::kWhole) {
    const auto& list = dynamic_cast<const CListBox&>(window);
    place = list.GetItemRect(RowIndex(list, target));
  }
  return place;
}

// The texts drawn in `place` of what `window` shows, blanks at their ends aside, in painting
// order.
std::vector<std::string> TextsShownIn(CWnd& window, const CRect& place) {
  std::vector<std::string> texts;
  const AFXDisplayList drawn = AFXWindowPainter::Snapshot(window);
  for (const AFXDisplayOp& op : drawn.Ops()) {
    // A text belongs to the place that holds its centre. In a cell from 0 to 100 across, a text
    // from 80 to 110 counts (centre 95), one from 90 to 130 does not (centre 110). An empty clip
    // means that nothing of the text shows.
    if (op.kind == AFXOpKind::kText && !op.clip.IsRectEmpty() && place.PtInRect(op.rect.CenterPoint())) {
      if (std::string text = RZTrim(op.text); !text.empty()) texts.push_back(std::move(text));
    }
  }
  return texts;
}

}  // namespace

RZScriptRunner::RZScriptRunner(CWnd& frame) : frame_(frame) {}

// pendingAnswers_ keeps pointers into `steps`, which must therefore not change during the run.
RTCStatus RZScriptRunner::Run(const std::vector<RZScriptStep>& steps) {
  // What the framework reports (a modal nobody answered, an answer left unused, a button
  // that cannot be pressed) fails the step that caused it.
  AFXFailure::Handler previous =
      AFXFailure::SetHandler([this](const std::string& message) { failures_.push_back(message); });
  RTCStatus status;
  for (const RZScriptStep& step : steps) {
    // Emptied for each step, so that a report is blamed on the step during which it came.
    failures_.clear();
    std::string why = Perform(step);
    // A step can fail by its own reason, by a report, or by both. Perform has the robot verify an
    // action before it returns, so those reports are already here.
    for (const std::string& failure : failures_) why += (why.empty() ? "" : " ; ") + failure;
    if (!why.empty()) {
      status = RTCStatus::Error(RZScriptReader::NameLine(step.line, step.source) + " : " + why);
      // Leaves the loop, not the method: the handler set above captures `this` and must be taken
      // out after a failure too.
      break;
    }
  }
  // Answers at the end of the scenario have no action to use them, and the first is named. If a
  // step has already failed, its message stands.
  if (status.ok() && !pendingAnswers_.empty()) {
    const RZScriptStep& answer = *pendingAnswers_.front();
    status = RTCStatus::Error(RZScriptReader::NameLine(answer.line, answer.source) + " : aucune action ne suit cette réponse");
  }
  pendingAnswers_.clear();
  robot_.Verify();
  AFXFailure::SetHandler(std::move(previous));
  return status;
}

std::string RZScriptRunner::Perform(const RZScriptStep& step) {
  using Action = RZScriptStep::Action;
  switch (step.action) {
    case Action::kAnswer:
      pendingAnswers_.push_back(&step);
      return "";
    case Action::kExpect:
      return Expect(step);
    case Action::kDump:
      return Dump(step);
    default: {
      // Counted before the action, so that `expect message` can tell a new box from an old one.
      // Answers, expectations and dumps leave it alone, so several expectations can look at one
      // action.
      messagesBeforeLastAction_ = robot_.GetMessageBoxes().size();
      std::string why = Act(step);
      // An answer is for the modals of this one action: what it left unused fails here.
      pendingAnswers_.clear();
      // Comes before Run reads failures_, so what the robot finds wrong is blamed on this action.
      robot_.Verify();
      return why;
    }
  }
}

void RZScriptRunner::QueuePendingAnswers() {
  for (const RZScriptStep* answer : pendingAnswers_) {
    // Button ids start at 1, so 0 means that the answer gave a text.
    if (answer->number != 0) {
      robot_.PressInNextModal(answer->number);
    } else {
      robot_.PressInNextModal(answer->text);
    }
  }
  pendingAnswers_.clear();
}

// Targets and disabled commands are checked before the answers are queued, so a step refused there
// hands none to the robot. The answers are queued before the robot acts, because the modal may
// open while it does.
std::string RZScriptRunner::Act(const RZScriptStep& step) {
  using Action = RZScriptStep::Action;
  std::string why;
  CWnd* window = nullptr;
  std::optional<CPoint> point;
  // Without a target, as for a key or a `type` with no `into`, `window` stays null. `point` stays
  // empty for a whole control, which leaves the spot to the robot.
  if (step.hasTarget) {
    window = Find(step.target, &why);
    if (window == nullptr || !PointIn(*window, step.target, &point, &why)) return why;
  }
  switch (step.action) {
    case Action::kClick:
    case Action::kDoubleClick:
      QueuePendingAnswers();
      if (step.action == Action::kClick) {
        robot_.Click(window, point, step.modifiers);
      } else {
        robot_.DoubleClick(window, point, step.modifiers);
      }
      return "";
    case Action::kType:
      QueuePendingAnswers();
      if (window == nullptr) {
        robot_.Type(step.text);
      } else if (step.target.place != RZScriptTarget::Place::kWhole) {
        // Into a cell or a row: the person clicks it, then types.
        robot_.Click(window, point);
        robot_.Type(step.text);
      } else {
        robot_.Type(window, step.text);
      }
      return "";
    case Action::kKey:
      QueuePendingAnswers();
      robot_.Key(step.key, step.modifiers);
      return "";
    case Action::kMenu: {
      const unsigned command = FindMenuCommand(step.menuPath, &why);
      if (command == 0) return why;
      CMenu* popup = robot_.OpenMenuTo(&frame_, command);
      // Either flag makes the item disabled. Tested before the choice, so that the message can
      // name the path.
      if (popup != nullptr && (popup->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0) {
        return Quoted(JoinPath(step.menuPath, step.menuPath.size())) + " est désactivé";
      }
      QueuePendingAnswers();
      robot_.ChooseMenuCommand(&frame_, command);
      return "";
    }
    case Action::kCommand: {
      AFXCmdUI state(step.number);
      state.DoUpdate(frame_, true);
      // A command for which no enabled state comes back counts as disabled and is not posted.
      if (!state.GetEnabled().value_or(false)) return "la commande " + std::to_string(step.number) + " est désactivée";
      QueuePendingAnswers();
      // Posting only queues the command; running the queue until idle has it handled before the
      // next step looks.
      frame_.PostMessage(AFXMessage::Command(step.number));
      AFXEventQueue::Instance().RunUntilIdle();
      return "";
    }
    case Action::kDrag: {
      // The drop point is worked out before anything is pressed, so a wrong destination starts no
      // drag.
      CWnd* destination = Find(step.destination, &why);
      std::optional<CPoint> drop;
      if (destination == nullptr || !PointIn(*destination, step.destination, &drop, &why)) return why;
      // The drag's own answer first: the modals of the drop come after it.
      robot_.ExpectDrag().MoveTo(destination, drop, step.modifiers).Drop();
      QueuePendingAnswers();
      // A count that is the same after DragFrom is taken to mean that the source let nothing be
      // dragged.
      const std::size_t drags = robot_.GetDrags().size();
      robot_.DragFrom(window, point);
      if (robot_.GetDrags().size() == drags) return "rien n'a été tiré depuis " + step.target.Describe();
      return "";
    }
    default:
      return "";
  }
}

std::string RZScriptRunner::Expect(const RZScriptStep& step) {
  using Subject = RZScriptStep::Subject;
  switch (step.subject) {
    case Subject::kWindow:
      return ExpectOfWindow(step);
    case Subject::kMenu: {
      std::string why;
      const unsigned command = FindMenuCommand(step.menuPath, &why);
      if (command == 0) return why;
      // The menu is opened so that state and text are those it shows; `expect command` passes no
      // pop-up and asks the command itself.
      CMenu* popup = robot_.OpenMenuTo(&frame_, command);
      return popup != nullptr ? ExpectOfCommand(step, command, popup) : "";
    }
    case Subject::kCommand:
      return ExpectOfCommand(step, step.number, nullptr);
    case Subject::kMessage: {
      // Only a message of the last action counts: one from before would make the check hold
      // by chance.
      if (robot_.GetMessageBoxes().size() == messagesBeforeLastAction_) return "la dernière action n'a montré aucun message";
      const std::string& text = robot_.GetLastMessageBox()->text;
      return text == step.text ? "" : "le dernier message est " + Quoted(text);
    }
  }
  return "";
}

std::string RZScriptRunner::ExpectOfCommand(const RZScriptStep& step, unsigned command, CMenu* popup) {
  using Check = RZScriptStep::Check;
  bool enabled = false;
  bool checked = false;
  std::string text;
  if (popup != nullptr) {
    const unsigned state = popup->GetMenuState(command, MF_BYCOMMAND);
    enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
    checked = (state & MF_CHECKED) != 0;
    text = popup->GetMenuString(command, MF_BYCOMMAND);
  } else {
    AFXCmdUI state(command);
    state.DoUpdate(frame_, true);
    enabled = state.GetEnabled().value_or(false);
    // 1 alone means checked; another value, or no state at all, reads as unchecked.
    checked = state.GetChecked().value_or(0) == 1;
    // A missing text matters only when a text is expected; the other checks can do without it.
    if (step.check == Check::kText && !state.GetText()) return "la commande " + std::to_string(command) + " ne donne pas de texte";
    text = state.GetText().value_or("");
  }
  switch (step.check) {
    case Check::kText:
      return Reads(text, step.text) ? "" : "le texte est " + Quoted(CMenu::PlainText(text));
    case Check::kEnabled:
    case Check::kDisabled:
      return enabled == (step.check == Check::kEnabled) ? "" : StateWord(enabled, "elle est activée", "elle est désactivée");
    case Check::kChecked:
    case Check::kUnchecked:
      return checked == (step.check == Check::kChecked) ? "" : StateWord(checked, "elle est cochée", "elle n'est pas cochée");
    default:
      // Reached by visible and hidden, which the reader lets through for commands.
      return "une commande n'est ni visible ni cachée : on attend d'elle text, enabled, disabled, checked ou unchecked";
  }
}

std::string RZScriptRunner::ExpectOfWindow(const RZScriptStep& step) {
  using Check = RZScriptStep::Check;
  using Place = RZScriptTarget::Place;
  std::string why;
  // Find may answer a hidden window when no visible one matches, which lets `hidden` be expected.
  CWnd* window = Find(step.target, &why);
  if (window == nullptr) return why;
  const RZScriptTarget& target = step.target;
  // Must come before the casts are used: once nothing is wrong, `table` is not null for a cell or
  // a day, nor `list` for a row.
  why = PlaceProblem(*window, target);
  if (!why.empty()) return why;
  auto* table = dynamic_cast<AFXTableControl*>(window);
  auto* list = dynamic_cast<CListBox*>(window);
  // A closed combo box shows its chosen entry.
  auto* combo = dynamic_cast<AFXComboBox*>(window);
  switch (step.check) {
    case Check::kText: {
      std::string text;
      if (target.place == Place::kCell || target.place == Place::kDay) {
        text = table->GetCellData(CellOf(*table, target)).value_or("");
      } else if (target.place != Place::kWhole) {
        text = list->GetText(RowIndex(*list, target));
      } else if (combo != nullptr) {
        text = combo->GetLBText(combo->GetCurSel());
      } else {
        text = window->GetWindowText();
      }
      return Reads(text, step.text) ? "" : "le texte est " + Quoted(text);
    }
    case Check::kShows:
    case Check::kLacks: {
      const std::vector<std::string> texts = TextsShownIn(*window, PlaceRect(*window, target));
      // The expected text must equal one drawn text in full: a drawn "Total 12" does not satisfy
      // `shows "Total"`. Drawn texts come trimmed, so blanks around the expected one prevent a
      // match.
      const bool shown = std::find(texts.begin(), texts.end(), step.text) != texts.end();
      if (shown == (step.check == Check::kShows)) return "";
      if (shown) return Quoted(step.text) + " s'y voit";
      std::string read;
      for (const std::string& text : texts) read += (read.empty() ? "" : ", ") + Quoted(text);
      return Quoted(step.text) + " ne s'y voit pas ; " + (read.empty() ? "rien n'y est écrit" : "on y lit " + read);
    }
    case Check::kEnabled:
    case Check::kDisabled: {
      // This check and those below judge the whole control, even when the target names a place in
      // it.
      const bool enabled = window->IsWindowEnabled();
      return enabled == (step.check == Check::kEnabled) ? "" : StateWord(enabled, "il est activé", "il est désactivé");
    }
    case Check::kChecked:
    case Check::kUnchecked: {
      const auto* button = dynamic_cast<const CButton*>(window);
      if (button == nullptr) return target.Describe() + " n'est pas un bouton";
      const bool checked = button->GetCheck() == 1;
      return checked == (step.check == Check::kChecked) ? "" : StateWord(checked, "il est coché", "il n'est pas coché");
    }
    case Check::kVisible:
    case Check::kHidden: {
      const bool visible = window->IsWindowVisible();
      return visible == (step.check == Check::kVisible) ? "" : StateWord(visible, "il est visible", "il est caché");
    }
    case Check::kRows: {
      int rows = 0;
      if (table != nullptr) {
        rows = static_cast<int>(table->GetRowCount());
      } else if (list != nullptr) {
        rows = list->GetCount();
      } else if (combo != nullptr) {
        rows = combo->GetCount();
      } else {
        return target.Describe() + " n'est ni une table ni une liste";
      }
      return rows == static_cast<int>(step.number) ? "" : "il en a " + std::to_string(rows);
    }
  }
  return "";
}

std::string RZScriptRunner::Dump(const RZScriptStep& step) {
  std::string why;
  CWnd* window = step.hasTarget ? Find(step.target, &why) : &frame_;
  if (window == nullptr) return why;
  if (!window->IsWindowVisible()) return step.target.Describe() + " est caché";
  // What a person's screen shows once the pending work (command states, painting) is done.
  AFXEventQueue::Instance().RunUntilIdle();
  // Read after the queue has run, since pending work may change the size that the picture takes.
  const CRect client = window->GetClientRect();
  const std::string picture =
      AFXSvgRenderer(CSize(client.Width(), client.Height())).Render(AFXWindowPainter::Snapshot(*window));
  // A failed write becomes the step's reason and so stops the scenario.
  const RTCStatus written = WriteFileReplacing(step.text, picture);
  return written.ok() ? "" : written.message();
}

// Searches each top-level window with its children, not the frame alone. A null result comes with
// `why` filled.
CWnd* RZScriptRunner::Find(const RZScriptTarget& target, std::string* why) const {
  std::vector<CWnd*> found;
  const auto matches = [&target](const CWnd& window) {
    // A rank comes first, then an id, else the text. Hidden tables are dropped here because ranks
    // count the tables shown; hidden matches by id or text are kept for the choice below.
    if (target.tableRank != 0) return window.IsWindowVisible() && dynamic_cast<const AFXTableControl*>(&window) != nullptr;
    return target.controlId != 0 ? window.GetDlgCtrlID() == target.controlId
                                 : Reads(window.GetWindowText(), target.controlText);
  };
  for (CWnd* top : CWnd::GetTopLevelWindows()) Collect(*top, matches, &found);
  if (target.tableRank != 0) {
    if (target.tableRank <= found.size()) return found[target.tableRank - 1];
    *why = "aucune table " + std::to_string(target.tableRank) + " : " + std::to_string(found.size()) + " tables se voient";
    return nullptr;
  }
  // Several windows may share an id or a text: the first visible one wins, and a hidden one is
  // answered when no match is visible.
  for (CWnd* window : found) {
    if (window->IsWindowVisible()) return window;
  }
  if (found.empty()) {
    *why = "aucun contrôle " + (target.controlId != 0 ? std::to_string(target.controlId) : Quoted(target.controlText));
    return nullptr;
  }
  return found.front();
}

// Success with an empty `*point` means the whole control; otherwise the point is the middle of the
// place, in client coordinates.
bool RZScriptRunner::PointIn(CWnd& window, const RZScriptTarget& target, std::optional<CPoint>* point,
                             std::string* why) const {
  *point = std::nullopt;
  if (target.place == RZScriptTarget::Place::kWhole) return true;
  *why = PlaceProblem(window, target);
  if (!why->empty()) return false;
  const CPoint middle = PlaceRect(window, target).CenterPoint();
  // A place can exist and yet be out of view: in a client area 200 high, a row from 195 to 215 has
  // its middle at 205, where a click would miss the control.
  if (!window.GetClientRect().PtInRect(middle)) {
    *why = target.Describe() + " n'est pas visible dans son contrôle";
    return false;
  }
  *point = middle;
  return true;
}

// Goes down one menu per item. For Edit > Undo, depth 0 finds Edit on the bar and enters its
// pop-up; depth 1 refreshes that pop-up, finds Undo and answers its id. 0 means failure, so an
// item whose id is 0 is refused.
unsigned RZScriptRunner::FindMenuCommand(const std::vector<std::string>& path, std::string* why) {
  CMenu* menu = frame_.GetMenu();
  if (menu == nullptr) {
    *why = "la fenêtre n'a pas de barre de menus";
    return 0;
  }
  unsigned position = 0;  // of `menu` in its parent
  for (std::size_t depth = 0; depth < path.size(); ++depth) {
    if (depth > 0) {
      // A pop-up's items read as they show once it opens (Undo names what it undoes).
      frame_.SendMessage(AFXMessage::InitMenuPopup(menu, position));
      // Must come before the search below, which compares the texts as refreshed.
      menu->UpdateItems(frame_);
    }
    const CMenu::Item* found = nullptr;
    for (unsigned i = 0; i < menu->GetMenuItemCount() && found == nullptr; ++i) {
      const CMenu::Item* item = menu->GetItem(i);
      if ((item->flags & MF_SEPARATOR) == 0 && CMenu::PlainText(item->text) == path[depth]) {
        found = item;
        // Kept for the next depth, where the message needs this pop-up's position in its parent.
        position = i;
      }
    }
    const std::string where = depth == 0 ? "la barre de menus" : "le menu " + Quoted(JoinPath(path, depth));
    if (found == nullptr) {
      *why = where + " n'a pas d'élément " + Quoted(path[depth]) + " (il a : " + ItemsOf(*menu) + ")";
      return 0;
    }
    const bool last = depth + 1 == path.size();
    if (last && found->popup == nullptr && found->id != 0) return found->id;
    // Two opposite mistakes end here: the path stops at an item that opens a menu, or goes on
    // below one that does not.
    if (last || found->popup == nullptr) {
      *why = Quoted(JoinPath(path, depth + 1)) + (last ? " ouvre un menu, ce n'est pas une commande" : " n'est pas un menu");
      return 0;
    }
    menu = found->popup.get();
  }
  // Reached with an empty path only; the reader gives at least two items.
  return 0;
}
