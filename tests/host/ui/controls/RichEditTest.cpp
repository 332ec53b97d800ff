/*
 * Exercises the text field through direct calls and through keys and mouse played by a robot, then
 * reads back its text, selection, scroll position or painted output. The fixture gives each test a
 * parent that logs notifications, a one-line field and a clipboard slot; tests about notes add a
 * multi-line field of their own. Positions and limits are counted in characters throughout, which
 * the accented texts are there to show.
 */
#include "host/ui/controls/RZRichEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/templates/RZBorder.h"
#include "tests/host/ui/controls/RecordingParent.h"
#include "tests/host/ui/controls/ShowsText.h"

namespace {

// A clipboard slot of the test's own, so that tests do not share the process slot.
class TestSlot : public AFXClipboardSlot {
 public:
  // SetCurrent returns the slot it replaces, and the destructor puts that one back. Slots must
  // therefore be destroyed in the reverse order of their creation.
  TestSlot() : previous_(SetCurrent(this)) {}
  ~TestSlot() override { SetCurrent(previous_); }
  void SetText(const std::string& text) override { text_ = text; }
  std::optional<std::string> GetText() const override { return text_; }
  void SetPicture(const AfxCanvas& picture) override { picture_ = picture; }
  AfxCanvas GetPicture() const override { return picture_; }

  std::optional<std::string> text_;
  AfxCanvas picture_;

 private:
  AFXClipboardSlot* previous_;
};

class RichEditTest : public ::testing::Test {
 protected:
  int Changes() const {
    int n = 0;
    // The comparison adds 1 for a change notice and 0 for others, such as focus notices.
    for (const auto& notice : parent_.notices) n += notice.code == EN_CHANGE;
    return n;
  }

  RecordingParent parent_;
  // Must stay below parent_: members are initialised in the order they are declared, and this
  // initialiser calls Add on the parent. The parent takes over the field, so the pointer is not
  // deleted here.
  RZRichEdit* field_ = parent_.Add<RZRichEdit>(9217, WS_TABSTOP, CRect(10, 10, 200, 30));
  TestSlot slot_;
};

TEST_F(RichEditTest, TypingInsertsAtTheCaretSetsModifiedAndNotifies) {
  AFXRobot robot;
  robot.Type(field_, "Pâtes");
  EXPECT_EQ(field_->GetText(), "Pâtes");
  EXPECT_TRUE(field_->GetModify());
  // One notice for each character: in UTF-8 "Pâtes" has five characters but six bytes.
  EXPECT_EQ(Changes(), 5);
  field_->SetSel(1, 1);
  robot.Type("x");
  EXPECT_EQ(field_->GetText(), "Pxâtes");
  // The caret stands at 2, after the x. Backspace removes the x, then Delete at 1 removes the
  // whole two-byte â, which leaves "Ptes".
  robot.Key(VK_BACK);
  robot.Key(VK_DELETE);
  EXPECT_EQ(field_->GetText(), "Ptes");
}

TEST_F(RichEditTest, SetTextLoadsWithoutChangeOrModifiedFlag) {
  field_->SetText("Menu du dimanche");
  EXPECT_EQ(field_->GetText(), "Menu du dimanche");
  EXPECT_FALSE(field_->GetModify());
  EXPECT_EQ(Changes(), 0);
  EXPECT_FALSE(field_->CanUndo());
}

TEST_F(RichEditTest, LimitCountsCharactersNotBytes) {
  struct Case {
    int limit;
    const char* typed;
    const char* kept;
  };
  // "Goûter" with a limit of 4 keeps "Goût", which is five bytes long; text that goes over the
  // limit is cut, not refused.
  const Case cases[] = {{4, "Goûter", "Goût"}, {95, "Déjeuner", "Déjeuner"}, {1, "éa", "é"}, {3, "abc", "abc"}};
  for (const Case& c : cases) {
    field_->SetText("");
    field_->LimitText(c.limit);
    field_->ReplaceSel(c.typed);
    EXPECT_EQ(field_->GetText(), c.kept) << c.typed;
    EXPECT_EQ(field_->GetLimitText(), c.limit);
  }
  field_->SetText("");
  field_->LimitText(4);
  AFXRobot robot;
  robot.Type(field_, "12345");
  EXPECT_EQ(field_->GetText(), "1234");
}

TEST_F(RichEditTest, SelectionIsCountedInCharacters) {
  field_->SetText("crème brûlée");
  // An end of -1 stands for the end of the text, here 12 in characters; 6 is just after the space.
  field_->SetSel(6, -1);
  int start = 0;
  int end = 0;
  field_->GetSel(start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 12);
  EXPECT_EQ(field_->GetSelText(), "brûlée");
  field_->ReplaceSel("caramel");
  EXPECT_EQ(field_->GetText(), "crème caramel");
  field_->GetSel(start, end);
  // After a replacement the selection is empty and sits behind the new text: 6 + 7 = 13.
  EXPECT_EQ(start, 13);
  EXPECT_EQ(end, 13);
  // The 50 is cut to the length, 13, and the ends are put in order, so the result is 2 to 13.
  field_->SetSel(50, 2);
  field_->GetSel(start, end);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(end, 13);
}

TEST_F(RichEditTest, CutCopyPasteAndClearGoThroughTheClipboardSlot) {
  field_->SetText("sel poivre");
  field_->SetSel(0, 3);
  field_->Copy();
  EXPECT_EQ(slot_.text_, "sel");
  // The range 4 to 10 starts after the space, so the cut leaves "sel " with its trailing space,
  // which the next paste keeps.
  field_->SetSel(4, 10);
  field_->Cut();
  EXPECT_EQ(slot_.text_, "poivre");
  EXPECT_EQ(field_->GetText(), "sel ");
  EXPECT_TRUE(field_->CanPaste());
  field_->SetSel(0, 0);
  field_->Paste();
  EXPECT_EQ(field_->GetText(), "poivresel ");
  field_->SelectAll();
  field_->Clear();
  EXPECT_EQ(field_->GetText(), "");
  slot_.text_ = "un\ndeux";
  field_->Paste();
  EXPECT_EQ(field_->GetText(), "un");  // a one-line field keeps the first line
}

TEST_F(RichEditTest, CtrlKeysSelectAllCopyCutAndPaste) {
  field_->SetText("sel poivre");
  AFXRobot robot;
  field_->SetFocus();
  robot.Key('A', MK_CONTROL);
  robot.Key('C', MK_CONTROL);
  EXPECT_EQ(slot_.text_, "sel poivre");
  robot.Key('X', MK_CONTROL);
  EXPECT_EQ(field_->GetText(), "");
  slot_.text_ = "thym";
  robot.Key('V', MK_CONTROL);
  // The first paste leaves the caret behind the pasted text, so the second one adds to it instead
  // of replacing it.
  robot.Key('V', MK_CONTROL);
  EXPECT_EQ(field_->GetText(), "thymthym");
  robot.Key('V');
  EXPECT_EQ(field_->GetText(), "thymthym") << "without Ctrl a letter key is no paste";
  field_->SetReadOnly();
  robot.Key('A', MK_CONTROL);
  robot.Key('X', MK_CONTROL);
  EXPECT_EQ(field_->GetText(), "thymthym") << "a read-only field copies but does not cut";
}

TEST_F(RichEditTest, ReadOnlyFieldRefusesEdits) {
  field_->SetText("fixe");
  field_->SetReadOnly();
  field_->SelectAll();
  field_->Cut();
  slot_.text_ = "x";
  field_->Paste();
  AFXRobot robot;
  robot.Type(field_, "abc");
  EXPECT_EQ(field_->GetText(), "fixe");
  // The slot holds text here, so the refusal comes from the read-only state alone.
  EXPECT_FALSE(field_->CanPaste());
}

TEST_F(RichEditTest, EachChangeIsItsOwnUndoStepUnlessTheStepIsDelayed) {
  AFXRobot robot;
  robot.Type(field_, "abc");
  field_->Undo();
  EXPECT_EQ(field_->GetText(), "ab");
  field_->Undo();  // undoing twice redoes
  EXPECT_EQ(field_->GetText(), "abc");

  field_->SetText("");
  robot.Type(field_, "a");
  // The step of the "a" is still the latest one, and the delay makes "b" and "c" join it; a single
  // Undo then takes all three away and ends the delay.
  field_->SetDelayedUndo();
  robot.Type(field_, "bc");
  field_->Undo();
  EXPECT_EQ(field_->GetText(), "");
  EXPECT_FALSE(field_->HasDelayedUndo());
}

TEST_F(RichEditTest, LosingTheFocusClosesTheDelayedStep) {
  CButton* other = parent_.Add<CButton>(1, WS_TABSTOP, CRect(0, 100, 50, 120), "OK");
  AFXRobot robot;
  robot.Type(field_, "a");
  field_->SetDelayedUndo();
  other->SetFocus();
  EXPECT_FALSE(field_->HasDelayedUndo());
  // The field was left and entered again, so "b" opens a step of its own and Undo goes back to
  // "a". Had the delay lasted, the result would be empty.
  robot.Type(field_, "b");
  field_->Undo();
  EXPECT_EQ(field_->GetText(), "a");
}

TEST_F(RichEditTest, LineCountCountsBreaksAndWrapping) {
  RZRichEdit* notes = parent_.Add<RZRichEdit>(9241, ES_MULTILINE, CRect(0, 50, 120, 150));
  struct Case {
    const char* text;
    int lines;
  };
  // An empty text still counts as one line, and two breaks give three. The last case has no break:
  // its four lines come from wrapping, so they depend on the field's width of 120 and on the font.
  const Case cases[] = {{"", 1}, {"une ligne", 1}, {"un\ndeux\ntrois", 3},
                        {"une très longue remarque qui ne tient pas sur une ligne", 4}};
  for (const Case& c : cases) {
    notes->SetText(c.text);
    EXPECT_EQ(notes->GetLineCount(), c.lines) << c.text;
  }
  // The one-line field drops the second line, as it does for a paste.
  field_->SetText("un\ndeux");
  EXPECT_EQ(field_->GetLineCount(), 1);
}

TEST_F(RichEditTest, NotesLongerThanTheFieldScrollByWheelBarAndTyping) {
  RZRichEdit* notes = parent_.Add<RZRichEdit>(9241, ES_MULTILINE | WS_VSCROLL, CRect(0, 50, 160, 100));
  AFXRobot robot;
  EXPECT_EQ(notes->GetVScrollRange(), 0) << "an empty field has nothing to scroll";
  std::string text = "ligne 1";
  // Twelve lines in a field 50 high leave several below the edge.
  for (int i = 2; i <= 12; ++i) text += "\nligne " + std::to_string(i);
  notes->SetText(text);
  EXPECT_EQ(notes->GetVScrollPos(), 0);
  const int range = notes->GetVScrollRange();
  ASSERT_GT(range, 0);
  EXPECT_GT(notes->GetVScrollPage(), 0);
  EXPECT_LT(notes->GetVScrollPage(), range + notes->GetVScrollPage());
  EXPECT_TRUE(ShowsText(*notes, "ligne 1"));
  EXPECT_FALSE(ShowsText(*notes, "ligne 12")) << "below the field";

  robot.Wheel(notes, -1);
  const int afterOneNotch = notes->GetVScrollPos();
  EXPECT_GT(afterOneNotch, 0);
  // Far more notches than there are lines, to run into the end of the range.
  robot.Wheel(notes, -100);
  EXPECT_EQ(notes->GetVScrollPos(), range) << "kept within the range";
  const AFXDisplayList bottom = AFXWindowPainter::Snapshot(*notes);
  EXPECT_NE(bottom.FindText("ligne 12"), nullptr) << bottom.DescribeTexts();
  // "ligne 12" is painted here and contains "ligne 1", so this check relies on FindText comparing
  // the whole text of a line.
  EXPECT_EQ(bottom.FindText("ligne 1"), nullptr) << "scrolled out above";

  notes->SetVScrollPos(-5);
  EXPECT_EQ(notes->GetVScrollPos(), 0);
  // Typing at the end of the notes shows what is typed.
  robot.Click(notes);
  robot.Type("\rla fin");
  EXPECT_EQ(notes->GetVScrollPos(), notes->GetVScrollRange());
  EXPECT_TRUE(ShowsText(*notes, "la fin"));
  // Home goes back to the start of the notes, not just of the last line, and the view follows the
  // caret.
  robot.Key(VK_HOME);
  EXPECT_EQ(notes->GetVScrollPos(), 0);
  // Text cut back to what shows: nothing left to scroll.
  notes->SetSel(0, -1);
  // The position was at 0 already; what changes is the range, which must shrink with the text.
  notes->ReplaceSel("court");
  EXPECT_EQ(notes->GetVScrollRange(), 0);
  EXPECT_EQ(notes->GetVScrollPos(), 0);
}

TEST_F(RichEditTest, WrappedLinesKeepClearOfTheScrollBar) {
  RZRichEdit* notes = parent_.Add<RZRichEdit>(9241, ES_MULTILINE | WS_VSCROLL, CRect(0, 50, 160, 150));
  notes->SetText("une remarque assez longue pour passer à la ligne plusieurs fois de suite");
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*notes);
  int lines = 0;
  for (const AFXDisplayOp& op : painted.Ops()) {
    if (op.kind != AFXOpKind::kText) continue;
    ++lines;
    EXPECT_LE(op.rect.right, notes->GetClientRect().right - AFXVerticalScroll::kBarWidth) << op.text;
  }
  // Makes sure that the loop really saw wrapped lines; with no text painted it would pass without
  // checking anything.
  EXPECT_GE(lines, 3) << painted.DescribeTexts();
}

TEST_F(RichEditTest, TheBorderOfScrolledNotesIsPaintedOverTheWholeField) {
  // The notes cut their lines off at their text rectangle; the border painted after them
  // lies outside it and must still show.
  constexpr COLORREF kOuter = 0x123456;
  auto* notes = parent_.Add<RZBorder<RZRichEdit>>(9241, ES_MULTILINE | WS_VSCROLL, CRect(0, 50, 160, 150));
  // One colour for all four sides, which FindFills can then pick out from the other fills.
  notes->SetBorderColors(kOuter, kOuter, kOuter, kOuter);
  notes->SetText("une remarque");
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(*notes);
  std::vector<CRect> edges;
  for (const AFXDisplayOp* fill : painted.FindFills(kOuter)) edges.push_back(fill->rect);
  EXPECT_NE(std::find_if(edges.begin(), edges.end(), [](const CRect& r) { return r.left == 0 && r.top == 0; }),
            edges.end())
      << "the border's top left edge";
  // The field runs from 50 to 150 in its parent, so its own bottom edge is at 100.
  EXPECT_NE(std::find_if(edges.begin(), edges.end(), [](const CRect& r) { return r.bottom == 100; }), edges.end())
      << "the border's bottom edge";
}

TEST_F(RichEditTest, PaintsItsTextOnTheColourThatTheParentAnswers) {
  parent_.editBrush = AFXBrush(0x02ECF1F4);
  field_->SetText("Remarques & idées");
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*field_);
  ASSERT_FALSE(list.FindFills(0xECF1F4).empty());
  // The field's place, 10 to 200 by 10 to 30, in its own coordinates. The top byte of the brush
  // colour is not part of the painted colour.
  EXPECT_EQ(list.FindFills(0xECF1F4)[0]->rect, CRect(0, 0, 190, 20));
  // The & is drawn as typed; a field has no mnemonics.
  EXPECT_NE(list.FindText("Remarques & idées"), nullptr) << list.DescribeTexts();
}

}  // namespace
