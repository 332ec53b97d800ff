/*
 * Checks the contract of the system clipboard: naming formats, opening and closing, putting blocks
 * and reading them back, and who frees a block. The tests reach the clipboard through the
 * fixture's clipboard() and build and read global memory blocks with BlockOf and BytesOf.
 * Registering a name works without an opening, while SetData, GetData, EnumFormats and Empty are
 * refused unless the clipboard is open. An accepted block belongs to the clipboard until it is
 * replaced or emptied; a refused one stays with the caller, who still has to free it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "host/rtc/RTCTag.h"
#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

using SystemClipboardTest = ClipboardTest;

TEST_F(SystemClipboardTest, TheSameNameAlwaysGivesTheSameRegisteredId) {
  const std::vector<std::string> names = {"RZMenu-List", "RZMPlan-List", "RZ5Recipe", "RZMenuItem-List",
                                          RTCTagText(RTCMakeTag("Menu")), RTCTagText(RTCMakeTag("MENU")),
                                          "rzmenu-list"};
  // A set drops repeats, so two names sharing one id would leave it smaller than the list of
  // names.
  std::set<unsigned> ids;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const unsigned id = clipboard().RegisterFormat(name);
    EXPECT_GE(id, AFXSystemClipboard::kFirstRegisteredFormat);
    EXPECT_LE(id, AFXSystemClipboard::kLastRegisteredFormat);
    EXPECT_EQ(clipboard().RegisterFormat(std::string(name)), id);
    EXPECT_EQ(clipboard().GetFormatName(id), name);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), names.size()) << "names that differ, even only by case, are different formats";
  // An empty name gets 0, which lies outside the registered range and so cannot be mistaken for a
  // format.
  EXPECT_EQ(clipboard().RegisterFormat(""), 0u);
}

TEST_F(SystemClipboardTest, PredefinedFormatsHaveFixedIdsAndNoRegisteredName) {
  EXPECT_EQ(CF_TEXT, 1u);
  EXPECT_EQ(CF_BITMAP, 2u);
  EXPECT_EQ(CF_DIB, 8u);
  for (unsigned format : {CF_TEXT, CF_BITMAP, CF_DIB, 0u, AFXSystemClipboard::kLastRegisteredFormat}) {
    EXPECT_EQ(clipboard().GetFormatName(format), "") << format;
  }
}

TEST_F(SystemClipboardTest, OpeningIsRefusedWhileAnotherOwnerHoldsTheClipboard) {
  CWnd first;
  CWnd second;
  ASSERT_TRUE(clipboard().Open(&first));
  EXPECT_FALSE(clipboard().Open(&second));
  // A null owner is a valid opener on a free clipboard, as later tests show, but it too has to
  // wait for the current holder.
  EXPECT_FALSE(clipboard().Open(nullptr));
  EXPECT_TRUE(clipboard().Open(&first));  // the same owner again: still one opening
  EXPECT_EQ(clipboard().GetOpenWindow(), &first);
  EXPECT_TRUE(clipboard().Close());
  EXPECT_FALSE(clipboard().IsOpen());
  EXPECT_EQ(clipboard().GetOpenWindow(), nullptr);
  EXPECT_FALSE(clipboard().Close());
  EXPECT_TRUE(clipboard().Open(&second));
  EXPECT_TRUE(clipboard().Close());
}

TEST_F(SystemClipboardTest, FormatsPutWhileOpenAreReadAndEnumeratedInTheOrderPut) {
  const unsigned menus = clipboard().RegisterFormat("RZMenu-List");
  const unsigned days = clipboard().RegisterFormat(RTCTagText(RTCMakeTag("DayP")));
  ASSERT_TRUE(clipboard().Open(nullptr));
  ASSERT_TRUE(clipboard().SetData(days, BlockOf("jours")));
  // The length 6 takes in the terminating NUL after the five letters, so the read below also
  // proves that bytes after a zero are not cut off.
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf(std::string("texte", 6))));
  ASSERT_TRUE(clipboard().SetData(menus, BlockOf("menus")));
  EXPECT_EQ(BytesOf(clipboard().GetData(days)), "jours");
  EXPECT_EQ(BytesOf(clipboard().GetData(CF_TEXT)), std::string("texte", 6));
  EXPECT_FALSE(clipboard().GetData(CF_DIB));
  std::vector<unsigned> listed;
  // Each call returns the format after the one passed in; 0 both starts the walk and ends it.
  for (unsigned f = clipboard().EnumFormats(0); f != 0; f = clipboard().EnumFormats(f)) listed.push_back(f);
  EXPECT_EQ(listed, (std::vector<unsigned>{days, CF_TEXT, menus}));
  // A format that was not put has no successor, so the walk ends instead of starting over.
  EXPECT_EQ(clipboard().EnumFormats(CF_BITMAP), 0u);
  ASSERT_TRUE(clipboard().Close());

  // What was put stays when the clipboard is closed.
  EXPECT_EQ(clipboard().CountFormats(), 3);
  EXPECT_TRUE(clipboard().IsFormatAvailable(menus));
  EXPECT_FALSE(clipboard().IsFormatAvailable(CF_BITMAP));
  EXPECT_FALSE(clipboard().IsFormatAvailable(0));
}

TEST_F(SystemClipboardTest, WhatNeedsAnOpenClipboardIsRefusedWhenItIsClosed) {
  ASSERT_TRUE(clipboard().Open(nullptr));
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf("a")));
  ASSERT_TRUE(clipboard().Close());
  const AFXGlobalHandle mine = BlockOf("b");
  EXPECT_FALSE(clipboard().SetData(CF_DIB, mine));
  EXPECT_TRUE(AFXGlobalMemory::Free(mine)) << "a refused block stays the caller's";
  EXPECT_FALSE(clipboard().GetData(CF_TEXT));
  EXPECT_EQ(clipboard().EnumFormats(0), 0u);
  EXPECT_FALSE(clipboard().Empty());
  // Asking whether a format is present needs no opening, unlike reading its data.
  EXPECT_TRUE(clipboard().IsFormatAvailable(CF_TEXT));
}

TEST_F(SystemClipboardTest, PuttingAFormatAgainReplacesItsBlockAndFreesTheOldOne) {
  ASSERT_TRUE(clipboard().Open(nullptr));
  const AFXGlobalHandle first = BlockOf("un");
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, first));
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf("deux")));
  EXPECT_FALSE(AFXGlobalMemory::IsValid(first));
  EXPECT_EQ(BytesOf(clipboard().GetData(CF_TEXT)), "deux");
  EXPECT_EQ(clipboard().CountFormats(), 1);
  clipboard().Close();
}

TEST_F(SystemClipboardTest, EmptyingFreesEveryBlockAndLentHandlesGoStale) {
  ASSERT_TRUE(clipboard().Open(nullptr));
  // Counted before the two blocks are made, so coming back to this number means both were freed.
  const std::size_t before = AFXGlobalMemory::GetLiveBlockCount();
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf("a")));
  ASSERT_TRUE(clipboard().SetData(CF_DIB, BlockOf("b")));
  const AFXGlobalHandle lent = clipboard().GetData(CF_TEXT);
  ASSERT_TRUE(clipboard().Empty());
  EXPECT_EQ(clipboard().CountFormats(), 0);
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), before);
  // The handle from GetData is only lent: once the clipboard is emptied, locking it gives null
  // rather than old memory.
  EXPECT_EQ(AFXGlobalMemory::Lock(lent), nullptr);
  clipboard().Close();
}

TEST_F(SystemClipboardTest, TheClipboardOwnsWhatItAcceptedAndRefusesWhatIsNotTheCallers) {
  ASSERT_TRUE(clipboard().Open(nullptr));
  const AFXGlobalHandle put = BlockOf("recette");
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, put));
  // The caller still holds the handle value but lost the right to free or resize the block when
  // SetData accepted it.
  EXPECT_FALSE(AFXGlobalMemory::Free(put));
  EXPECT_FALSE(AFXGlobalMemory::ReAlloc(put, 100));
  EXPECT_EQ(BytesOf(clipboard().GetData(CF_TEXT)), "recette");

  const AFXGlobalHandle stale = BlockOf("x");
  AFXGlobalMemory::Free(stale);
  struct Case {
    const char* name;
    unsigned format;
    AFXGlobalHandle handle;
  };
  const std::vector<Case> cases = {
      {"AlreadyTheClipboards", CF_DIB, put},
      {"Stale", CF_DIB, stale},
      {"Null", CF_DIB, AFXGlobalHandle()},
      {"NeverIssued", CF_DIB, AFXGlobalHandle(UINT64_MAX)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(clipboard().SetData(c.format, c.handle)) << c.name;
  }
  // This block is live and the caller's own, so format 0 is the only reason left to refuse it.
  const AFXGlobalHandle mine = BlockOf("y");
  EXPECT_FALSE(clipboard().SetData(0, mine));
  EXPECT_TRUE(AFXGlobalMemory::Free(mine));
  // After five refused calls, the text put at the start is still the only format.
  EXPECT_EQ(clipboard().CountFormats(), 1);
  clipboard().Close();
}

}  // namespace
