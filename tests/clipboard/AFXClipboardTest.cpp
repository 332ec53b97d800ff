/*
 * Drives the AFXClipboard wrapper through opening, writing and reading, and compares its own
 * bookkeeping with the state of the clipboard underneath, reached through clipboard(). The wrapper
 * counts nested opens, and the clipboard opens with the first and closes with the last. The first
 * write under an outermost open empties the old content, so most tests turn on whether a write
 * stands inside an outer Open and Close pair or alone. The window tests follow who owns the
 * clipboard meanwhile: the main window, or a helper made for the purpose.
 */
#include "clipboard/AFXClipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clipboard/AFXGlobalClipboard.h"
#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"
#include "tests/host/ui/clipboard/ClipboardTestSupport.h"
#include "tests/host/ui/core/UiTestSupport.h"

namespace {

class AFXClipboardTest : public ClipboardFixture<UiTest> {
 protected:
  // Registering a name again gives the id it already has, so tests call this wherever they need
  // the id instead of keeping it.
  unsigned FormatA() { return wrapper_.RegisterFormat("AFXClipboardTest-A"); }
  unsigned FormatB() { return wrapper_.RegisterFormat("AFXClipboardTest-B"); }

  // The formats on the clipboard, in order.
  std::vector<unsigned> Formats() {
    std::vector<unsigned> formats;
    // Works without an open held by the caller: the tests list the formats after their last Close.
    for (int i = 0; i < wrapper_.CountFormats(); ++i) {
      formats.push_back(wrapper_.GetFormat(i));
    }
    return formats;
  }

  AFXClipboard wrapper_;
};

// A visible top-level window standing for the application's main window.
std::unique_ptr<CWnd> MakeMainWindow() {
  auto window = std::make_unique<CWnd>();
  AFXCreateParams params;
  params.text = "Meals";
  params.style = WS_VISIBLE;
  params.rect = CRect(0, 0, 400, 300);
  // An EXPECT, because the ASSERT macros need a function returning void. A failed creation is
  // reported, but the window is still returned.
  EXPECT_TRUE(window->CreateEx(params));
  return window;
}

TEST_F(AFXClipboardTest, NestedOpensCloseTheClipboardOnlyAtTheOutermostClose) {
  ASSERT_TRUE(wrapper_.Open());
  ASSERT_TRUE(wrapper_.Open());
  EXPECT_EQ(wrapper_.GetOpenCount(), 2);
  EXPECT_TRUE(clipboard().IsOpen());
  // The count goes from 2 to 1, so the clipboard stays open; only the step from 1 to 0 closes it.
  wrapper_.Close();
  EXPECT_EQ(wrapper_.GetOpenCount(), 1);
  EXPECT_TRUE(clipboard().IsOpen());
  wrapper_.Close();
  EXPECT_EQ(wrapper_.GetOpenCount(), 0);
  EXPECT_FALSE(clipboard().IsOpen());
  wrapper_.Close();  // one close too many changes nothing
  EXPECT_EQ(wrapper_.GetOpenCount(), 0);
}

TEST_F(AFXClipboardTest, SetDataWithinOneOuterOpenEmptiesOnlyOnce) {
  ASSERT_TRUE(wrapper_.SetData(FormatA(), BlockOf("left over")));
  ASSERT_TRUE(wrapper_.Open());
  // Opening clears nothing by itself. The first SetData empties the clipboard and raises the flag,
  // and the second then adds FormatB beside FormatA.
  EXPECT_FALSE(wrapper_.WasEmptied());
  EXPECT_TRUE(wrapper_.SetData(FormatA(), BlockOf("a")));
  EXPECT_TRUE(wrapper_.WasEmptied());
  EXPECT_TRUE(wrapper_.SetData(FormatB(), BlockOf("b")));
  wrapper_.Close();
  EXPECT_EQ(Formats(), (std::vector<unsigned>{FormatA(), FormatB()}));
  EXPECT_EQ(BytesOf(wrapper_.GetData(FormatA())), "a");
  EXPECT_EQ(BytesOf(wrapper_.GetData(FormatB())), "b");
}

TEST_F(AFXClipboardTest, SetDataWithoutAnOuterOpenLeavesOnlyTheLastFormat) {
  EXPECT_TRUE(wrapper_.SetData(FormatA(), BlockOf("a")));
  EXPECT_TRUE(wrapper_.SetData(FormatB(), BlockOf("b")));
  // Each call above was an outermost open of its own, so writing FormatB emptied the clipboard of
  // FormatA.
  EXPECT_EQ(Formats(), std::vector<unsigned>{FormatB()});
  EXPECT_EQ(wrapper_.IsFormatAvailable(FormatA()), 0);
  EXPECT_EQ(wrapper_.IsFormatAvailable(FormatB()), 1);
}

TEST_F(AFXClipboardTest, EachOuterOpenEmptiesAgain) {
  ASSERT_TRUE(wrapper_.Open());
  wrapper_.SetData(FormatA(), BlockOf("a"));
  wrapper_.Close();
  ASSERT_TRUE(wrapper_.Open());
  // The flag lasts for one outermost open. It is down again here although the previous open had
  // emptied, which is why FormatB replaces FormatA below.
  EXPECT_FALSE(wrapper_.WasEmptied());
  wrapper_.SetData(FormatB(), BlockOf("b"));
  wrapper_.Close();
  EXPECT_EQ(Formats(), std::vector<unsigned>{FormatB()});
}

TEST_F(AFXClipboardTest, WithoutAMainWindowAHelperWindowOwnsTheClipboardWhileItIsOpen) {
  // A top-level window already present could be taken as the owner, and then no helper would be
  // made.
  ASSERT_TRUE(CWnd::GetTopLevelWindows().empty());
  ASSERT_TRUE(wrapper_.Open());
  CWnd* helper = wrapper_.GetOwnerWindow();
  ASSERT_NE(helper, nullptr);
  EXPECT_TRUE(wrapper_.OwnsWindow());
  EXPECT_EQ(clipboard().GetOpenWindow(), helper);
  EXPECT_EQ(helper->GetClassName(), "RZCBUtilWnd");
  EXPECT_EQ(helper->GetWindowText(), "");
  EXPECT_EQ(helper->GetStyle(), 0u);
  EXPECT_EQ(helper->GetParent(), nullptr);
  EXPECT_EQ(helper->GetChildCount(), 0u);
  EXPECT_EQ(helper->GetWindowRect(), CRect());
  EXPECT_FALSE(helper->IsWindowVisible());
  // The helper is invisible but still counts as a top-level window, so code walking that list
  // meets it while the clipboard is open.
  EXPECT_EQ(CWnd::GetTopLevelWindows(), std::vector<CWnd*>{helper});

  ASSERT_TRUE(wrapper_.Open());  // a nested open keeps the same helper
  EXPECT_EQ(wrapper_.GetOwnerWindow(), helper);
  wrapper_.Close();
  EXPECT_EQ(CWnd::GetTopLevelWindows().size(), 1u);

  // The outermost close removes the helper, so the pointer held in this test must not be followed
  // from here on.
  wrapper_.Close();
  EXPECT_TRUE(CWnd::GetTopLevelWindows().empty());
  EXPECT_FALSE(wrapper_.OwnsWindow());
  EXPECT_EQ(wrapper_.GetOwnerWindow(), nullptr);
}

TEST_F(AFXClipboardTest, TheMainWindowOwnsTheClipboardWhenThereIsOne) {
  std::unique_ptr<CWnd> main = MakeMainWindow();
  ASSERT_TRUE(wrapper_.Open());
  EXPECT_EQ(wrapper_.GetOwnerWindow(), main.get());
  // OwnsWindow tells whether the wrapper made the owner itself. Here it did not, so Close has to
  // leave the window standing.
  EXPECT_FALSE(wrapper_.OwnsWindow());
  EXPECT_EQ(clipboard().GetOpenWindow(), main.get());
  EXPECT_EQ(CWnd::GetTopLevelWindows().size(), 1u);
  wrapper_.Close();
  EXPECT_TRUE(main->IsWindow());
  main->DestroyWindow();
}

TEST_F(AFXClipboardTest, AClipboardHeldByAnotherWindowIsNeitherWrittenNorClosed) {
  // Never created, so it is not among the top-level windows and the check near the end can show
  // that no helper was left either.
  CWnd other;
  ASSERT_TRUE(clipboard().Open(&other));
  EXPECT_FALSE(wrapper_.Open());
  // A failed Open is counted all the same and needs its Close. That Close takes the count from 1
  // to 0 without touching the other window's open.
  EXPECT_EQ(wrapper_.GetOpenCount(), 1);
  EXPECT_FALSE(wrapper_.SetData(FormatA(), BlockOf("refused")));  // the block is freed: no leak
  EXPECT_FALSE(wrapper_.SetText("refused"));
  wrapper_.Close();
  EXPECT_EQ(wrapper_.GetOpenCount(), 0);
  EXPECT_TRUE(clipboard().IsOpen());
  EXPECT_EQ(clipboard().GetOpenWindow(), &other);
  EXPECT_TRUE(CWnd::GetTopLevelWindows().empty());
  clipboard().Close();
}

TEST_F(AFXClipboardTest, TextPutIsTextRead) {
  struct Case {
    std::string text;
    int length;
    std::string read;
  };
  // A length of 0 is valid and puts an empty text. In the last row 12 is 6 + 1 + 5 characters;
  // without it the literal would end at its inner zero. Reading stops at that zero and gives
  // "before".
  const std::vector<Case> cases = {
      {"Déjeuner", -2, "Déjeuner"},  // -2: put as a std::string
      {"abcdef", 3, "abc"},
      {"abcdef", 0, ""},
      {std::string("before\0after", 12), -2, "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    const bool put = c.length == -2 ? wrapper_.SetText(c.text) : wrapper_.SetText(c.text.c_str(), c.length);
    EXPECT_TRUE(put);
    EXPECT_EQ(wrapper_.GetText(), c.read);
    EXPECT_EQ(Formats(), std::vector<unsigned>{CF_TEXT});
  }
}

TEST_F(AFXClipboardTest, TextIntoABufferIsCutAndAlwaysTerminated) {
  ASSERT_TRUE(wrapper_.SetText("abcdef"));
  struct Case {
    int size;
    int length;
    std::string copied;
  };
  // The size includes the terminator and the result does not: size 4 takes "abc" and returns 3,
  // size 1 has room for the terminator alone and returns 0.
  const std::vector<Case> cases = {{4, 3, "abc"}, {7, 6, "abcdef"}, {100, 6, "abcdef"}, {1, 0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    // One byte longer than the size given to GetText. That last 'x' is a guard which must survive
    // the call.
    std::vector<char> buffer(static_cast<std::size_t>(c.size) + 1, 'x');
    EXPECT_EQ(wrapper_.GetText(buffer.data(), c.size), c.length);
    EXPECT_EQ(std::string(buffer.data()), c.copied);
    EXPECT_EQ(buffer[static_cast<std::size_t>(c.size)], 'x') << "wrote past the buffer";
  }
  // With size 0 not even the terminator may be written.
  char untouched = 'x';
  EXPECT_EQ(wrapper_.GetText(&untouched, 0), 0);
  EXPECT_EQ(untouched, 'x');
  EXPECT_EQ(wrapper_.GetText(nullptr, 10), 0);
}

TEST_F(AFXClipboardTest, NoTextReadsAsEmpty) {
  wrapper_.SetData(FormatA(), BlockOf("not text"));
  EXPECT_EQ(wrapper_.GetText(), "");
  // Filled beforehand, so an empty string afterwards proves that the terminator is written even
  // when there is no text.
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(wrapper_.GetText(buffer, sizeof buffer), 0);
  EXPECT_EQ(std::string(buffer), "");
}

TEST_F(AFXClipboardTest, UnterminatedTextIsReadToTheEndOfItsBlock) {
  wrapper_.SetData(CF_TEXT, BlockOf("no zero"));
  EXPECT_EQ(wrapper_.GetText(), "no zero");
}

TEST_F(AFXClipboardTest, BadTextArgumentsAreRefused) {
  wrapper_.SetText("kept");
  EXPECT_FALSE(wrapper_.SetText(nullptr, 3));
  EXPECT_FALSE(wrapper_.SetText("abc", -1));
  // The old text survives, so bad arguments are turned down before the clipboard is emptied.
  EXPECT_EQ(wrapper_.GetText(), "kept");
}

TEST_F(AFXClipboardTest, EmptyRemovesEveryFormat) {
  // Without this outer open the text would replace FormatA and the count would be 1 instead of 2.
  ASSERT_TRUE(wrapper_.Open());
  wrapper_.SetData(FormatA(), BlockOf("a"));
  wrapper_.SetText("b");
  wrapper_.Close();
  ASSERT_EQ(wrapper_.CountFormats(), 2);
  EXPECT_TRUE(wrapper_.Empty());
  EXPECT_EQ(wrapper_.CountFormats(), 0);
  EXPECT_FALSE(clipboard().IsOpen());
}

TEST_F(AFXClipboardTest, FormatsAreListedInTheOrderTheyWerePut) {
  ASSERT_TRUE(wrapper_.Open());
  wrapper_.SetData(FormatB(), BlockOf("b"));
  wrapper_.SetText("t");
  wrapper_.SetData(FormatA(), BlockOf("a"));
  wrapper_.Close();
  EXPECT_EQ(wrapper_.GetFormat(0), FormatB());
  EXPECT_EQ(wrapper_.GetFormat(1), CF_TEXT);
  EXPECT_EQ(wrapper_.GetFormat(2), FormatA());
  // Three formats fill positions 0 to 2. Positions outside them give 0, which stands for no
  // format.
  EXPECT_EQ(wrapper_.GetFormat(3), 0u);
  EXPECT_EQ(wrapper_.GetFormat(-1), 0u);
  EXPECT_EQ(wrapper_.GetOpenCount(), 0);
}

TEST_F(AFXClipboardTest, AFormatNameAlwaysGivesTheSameId) {
  const unsigned id = wrapper_.RegisterFormat("AFXClipboardTest-Same");
  EXPECT_GE(id, AFXSystemClipboard::kFirstRegisteredFormat);
  EXPECT_EQ(wrapper_.RegisterFormat("AFXClipboardTest-Same"), id);
  EXPECT_EQ(AFXGlobalClipboard::Get().RegisterFormat("AFXClipboardTest-Same"), id);
  // Names are compared with their case: one small letter makes another format.
  EXPECT_NE(wrapper_.RegisterFormat("AFXClipboardTest-same"), id);
  EXPECT_EQ(wrapper_.RegisterFormat(nullptr), 0u);
  EXPECT_EQ(wrapper_.RegisterFormat(""), 0u);
}

TEST_F(AFXClipboardTest, AWrapperDestroyedWhileOpenClosesTheClipboardAndItsHelper) {
  {
    // Opened twice and never closed, so the destructor has to undo both levels at once.
    AFXClipboard open;
    ASSERT_TRUE(open.Open());
    ASSERT_TRUE(open.Open());
    ASSERT_EQ(CWnd::GetTopLevelWindows().size(), 1u);
  }
  EXPECT_FALSE(clipboard().IsOpen());
  EXPECT_TRUE(CWnd::GetTopLevelWindows().empty());
}

TEST_F(AFXClipboardTest, TheGlobalClipboardIsOneObjectThatStartsClosed) {
  AFXGlobalClipboard& global = AFXGlobalClipboard::Get();
  EXPECT_EQ(&global, &AFXGlobalClipboard::Get());
  // This object is shared by the whole process, so the check also relies on earlier tests having
  // closed it.
  EXPECT_EQ(global.GetOpenCount(), 0);
  EXPECT_EQ(global.GetOwnerWindow(), nullptr);
  EXPECT_FALSE(global.OwnsWindow());
  global.SetText("global");
  EXPECT_EQ(wrapper_.GetText(), "global");
}

}  // namespace
