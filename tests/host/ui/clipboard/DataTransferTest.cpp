/*
 * Checks who owns a memory block, and when it is rendered, as data passes between a data source, a
 * data object and the system clipboard. A source offers a format either as a cached block or as a
 * promise, kept by calling OnRenderGlobalData on request. A data object, attached to a source or
 * to the clipboard, gives out copies that the reader must free, while a handle from the
 * clipboard's own GetData remains the clipboard's. TakeBytes frees those copies, so that the
 * fixture's count of live blocks balances at the end of each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

// A source whose rendering is scripted by the test; it counts its renders and says when
// it is destroyed.
class ScriptedSource : public AFXDataSource {
 public:
  using Renderer = std::function<bool(unsigned format, AFXGlobalHandle* handle)>;

  // The default renderer holds its own copy of the payload and makes a new block at each call, so
  // no two requests share a handle.
  explicit ScriptedSource(std::string payload, bool* destroyed = nullptr)
      : destroyed_(destroyed), render_([payload](unsigned, AFXGlobalHandle* handle) {
          *handle = BlockOf(payload);
          return true;
        }) {}
  // The flag lives in the test and must outlive the source. It shows the destruction of a source
  // that the test has already given away.
  ~ScriptedSource() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }

  void SetRenderer(Renderer render) { render_ = std::move(render); }
  int GetRenderCount() const { return renders_; }

 protected:
  bool OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) override {
    // Counting comes before the script runs, so a render that fails is counted too.
    ++renders_;
    return render_(format, handle);
  }

 private:
  bool* destroyed_;
  Renderer render_;
  int renders_ = 0;
};

// The two format ids are registered while the fixture is constructed, before SetUp empties the
// clipboard, and the tests go on using them after that.
class DataTransferTest : public ClipboardTest {
 protected:
  const unsigned menus_ = clipboard().RegisterFormat("RZMenu-List");
  const unsigned days_ = clipboard().RegisterFormat("DayP");
};

// Reads a block the caller owns and frees it.
std::string TakeBytes(AFXGlobalHandle handle) {
  const std::string bytes = BytesOf(handle);
  // Free succeeds only for a block the caller owns, so this is the ownership check itself. A null
  // handle skips it and yields the "<no block>" text.
  EXPECT_TRUE(!handle || AFXGlobalMemory::Free(handle)) << "the caller must own what it was given";
  return bytes;
}

TEST_F(DataTransferTest, ACachedFormatIsReadAsACopyTheCallerOwns) {
  ScriptedSource source("unused");
  const AFXGlobalHandle cached = BlockOf("menu 1");
  ASSERT_TRUE(source.CacheGlobalData(menus_, cached));
  EXPECT_FALSE(AFXGlobalMemory::Free(cached)) << "the source owns it now";
  AFXDataObject drag;
  drag.Attach(&source);
  EXPECT_TRUE(drag.IsDataAvailable(menus_));
  EXPECT_FALSE(drag.IsDataAvailable(days_));
  const AFXGlobalHandle copy = drag.GetGlobalData(menus_);
  // A different handle proves that a copy was made. Freeing it leaves the cached block intact,
  // which the second read confirms.
  EXPECT_NE(copy, cached);
  EXPECT_EQ(TakeBytes(copy), "menu 1");
  EXPECT_EQ(TakeBytes(drag.GetGlobalData(menus_)), "menu 1");
  EXPECT_FALSE(drag.GetGlobalData(days_));
  EXPECT_EQ(source.GetRenderCount(), 0);
}

TEST_F(DataTransferTest, AFormatRenderedOnDemandRendersOncePerRequestAndNeverToAnswerAvailability) {
  ScriptedSource source("jours");
  ASSERT_TRUE(source.DelayRenderData(days_));
  AFXDataObject drag;
  drag.Attach(&source);
  EXPECT_TRUE(drag.IsDataAvailable(days_));
  EXPECT_EQ(source.GetRenderCount(), 0);
  // The source does not keep what it renders: each request produces a new block and raises the
  // count by one.
  for (int request = 1; request <= 3; ++request) {
    EXPECT_EQ(TakeBytes(drag.GetGlobalData(days_)), "jours");
    EXPECT_EQ(source.GetRenderCount(), request);
  }
  // A format that was never offered gives a null handle without reaching the renderer, so the
  // count stays at 3.
  EXPECT_FALSE(drag.GetGlobalData(menus_));
  EXPECT_EQ(source.GetRenderCount(), 3);
}

TEST_F(DataTransferTest, ARenderThatFailsOrHandsBackNoBlockOfItsOwnGivesNothing) {
  struct Case {
    const char* name;
    // The renderer is built from the source under test because the last case has to call back into
    // it; the other cases ignore the argument.
    std::function<ScriptedSource::Renderer(ScriptedSource&)> renderer;
  };
  // A local copy can be captured by value, which spares the lambda from capturing the fixture.
  const unsigned menus = menus_;
  const std::vector<Case> cases = {
      {"RefusesWithoutABlock", [](ScriptedSource&) { return [](unsigned, AFXGlobalHandle*) { return false; }; }},
      {"RefusesAfterAllocating",
       [](ScriptedSource&) {
         // The block is set although the render reports failure, so the source has to free it
         // itself; the block count after the case shows that it did.
         return [](unsigned, AFXGlobalHandle* handle) {
           *handle = BlockOf("half written");
           return false;
         };
       }},
      {"SucceedsWithoutABlock", [](ScriptedSource&) { return [](unsigned, AFXGlobalHandle*) { return true; }; }},
      {"SucceedsWithAStaleBlock",
       [](ScriptedSource&) {
         // The render claims success, but its handle names a block already freed, so success alone
         // is not enough for the source to pass it on.
         return [](unsigned, AFXGlobalHandle* handle) {
           *handle = BlockOf("gone");
           AFXGlobalMemory::Free(*handle);
           return true;
         };
       }},
      {"HandsBackABlockItHolds",
       [menus](ScriptedSource& source) {
         return [menus, &source](unsigned, AFXGlobalHandle* handle) {
           const AFXGlobalHandle held = BlockOf("held");
           // Caching gives the block to the source, so the render then returns a handle that is no
           // longer its own to give. Passing it on would leave both the source and the reader as
           // owners.
           source.CacheGlobalData(menus, held);
           *handle = held;
           return true;
         };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t blocks = AFXGlobalMemory::GetLiveBlockCount();
    {
      // The source lives in an inner scope so that its destruction, which also frees the block
      // cached by the last case, comes before the final count.
      ScriptedSource source("unused");
      source.DelayRenderData(days_);
      source.SetRenderer(c.renderer(source));
      EXPECT_FALSE(source.GetGlobalData(days_));
      EXPECT_EQ(source.GetRenderCount(), 1);
    }
    EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), blocks) << "a failed render leaves no block";
  }
}

TEST_F(DataTransferTest, OfferingAFormatAgainReplacesHowItIsOfferedAndKeepsItsPlace) {
  ScriptedSource source("rendu");
  const AFXGlobalHandle first = BlockOf("premier");
  ASSERT_TRUE(source.CacheGlobalData(days_, first));
  ASSERT_TRUE(source.DelayRenderData(menus_));
  ASSERT_TRUE(source.CacheGlobalData(days_, BlockOf("second")));
  // Replacing a cached block frees the old one, so its handle is no longer valid.
  EXPECT_FALSE(AFXGlobalMemory::IsValid(first));
  EXPECT_EQ(TakeBytes(source.GetGlobalData(days_)), "second");
  ASSERT_TRUE(source.DelayRenderData(days_));
  EXPECT_EQ(TakeBytes(source.GetGlobalData(days_)), "rendu");
  // days_ was offered first and then twice more, once cached and once as a promise, yet it appears
  // once and still ahead of menus_.
  EXPECT_EQ(source.GetFormats(), (std::vector<unsigned>{days_, menus_}));
}

TEST_F(DataTransferTest, ASourceRefusesToHoldWhatIsNotTheCallers) {
  ScriptedSource source("unused");
  ASSERT_TRUE(clipboard().Open(nullptr));
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf("texte")));
  // GetData only lends the handle: the clipboard still owns the block after Close, so a source may
  // not take it over.
  const AFXGlobalHandle lent = clipboard().GetData(CF_TEXT);
  clipboard().Close();
  const AFXGlobalHandle stale = BlockOf("x");
  AFXGlobalMemory::Free(stale);
  EXPECT_FALSE(source.CacheGlobalData(menus_, lent));
  EXPECT_FALSE(source.CacheGlobalData(menus_, stale));
  EXPECT_FALSE(source.CacheGlobalData(menus_, AFXGlobalHandle()));
  const AFXGlobalHandle mine = BlockOf("y");
  EXPECT_FALSE(source.CacheGlobalData(0, mine));
  // A refused block stays with the caller, who must still free it; a successful Free proves that
  // the source did not take it.
  EXPECT_TRUE(AFXGlobalMemory::Free(mine));
  EXPECT_FALSE(source.DelayRenderData(0));
  EXPECT_TRUE(source.GetFormats().empty());
}

TEST_F(DataTransferTest, ASourceSetAsTheClipboardOffersItsFormatsInPlaceOfTheOldContent) {
  ASSERT_TRUE(clipboard().Open(nullptr));
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf("ancien")));
  clipboard().Close();
  auto source = std::make_unique<ScriptedSource>("jours");
  source->CacheGlobalData(menus_, BlockOf("menus"));
  source->DelayRenderData(days_);
  // The clipboard was closed just above, as SetClipboard needs: it refuses a source while the
  // clipboard is open.
  ASSERT_TRUE(AFXDataSource::SetClipboard(std::move(source)));
  EXPECT_FALSE(clipboard().IsFormatAvailable(CF_TEXT));
  EXPECT_TRUE(clipboard().IsFormatAvailable(menus_));
  EXPECT_TRUE(clipboard().IsFormatAvailable(days_));
  ASSERT_TRUE(clipboard().Open(nullptr));
  // Enumeration starts from 0, and each call takes the previous format to find the next, in the
  // order the source offered them.
  EXPECT_EQ(clipboard().EnumFormats(0), menus_);
  EXPECT_EQ(clipboard().EnumFormats(menus_), days_);
  // BytesOf is used here instead of TakeBytes because these handles belong to the clipboard and
  // must not be freed.
  EXPECT_EQ(BytesOf(clipboard().GetData(menus_)), "menus");
  EXPECT_EQ(BytesOf(clipboard().GetData(days_)), "jours");
  clipboard().Close();
}

TEST_F(DataTransferTest, TheClipboardRendersAFormatOnceForItsOwnReadersAndKeepsIt) {
  auto owned = std::make_unique<ScriptedSource>("jours");
  // The plain pointer is kept to read the render count after ownership has moved. It is valid only
  // while the clipboard holds the source.
  ScriptedSource* source = owned.get();
  source->DelayRenderData(days_);
  ASSERT_TRUE(AFXDataSource::SetClipboard(std::move(owned)));
  ASSERT_TRUE(clipboard().Open(nullptr));
  const AFXGlobalHandle first = clipboard().GetData(days_);
  EXPECT_EQ(clipboard().GetData(days_), first);
  EXPECT_EQ(source->GetRenderCount(), 1);
  EXPECT_FALSE(AFXGlobalMemory::Free(first)) << "the clipboard owns what it rendered";
  clipboard().Close();
  // The clipboard already holds the rendered block, so the data object copies that one and the
  // count stays at 1.
  AFXDataObject paste;
  paste.AttachClipboard();
  EXPECT_EQ(TakeBytes(paste.GetGlobalData(days_)), "jours");
  EXPECT_EQ(source->GetRenderCount(), 1);
}

TEST_F(DataTransferTest, ADataObjectOnTheClipboardRendersAnUnrenderedFormatAtEachRequest) {
  auto owned = std::make_unique<ScriptedSource>("jours");
  ScriptedSource* source = owned.get();
  source->DelayRenderData(days_);
  ASSERT_TRUE(AFXDataSource::SetClipboard(std::move(owned)));
  AFXDataObject paste;
  paste.AttachClipboard();
  EXPECT_TRUE(paste.IsDataAvailable(days_));
  EXPECT_EQ(TakeBytes(paste.GetGlobalData(days_)), "jours");
  EXPECT_EQ(TakeBytes(paste.GetGlobalData(days_)), "jours");
  // Nobody has called the clipboard's own GetData here, so there is no kept block, and each
  // request through the data object goes back to the source.
  EXPECT_EQ(source->GetRenderCount(), 2);
}

TEST_F(DataTransferTest, ADataObjectOnTheClipboardSeesWhatTheClipboardHoldsAtEachRequest) {
  AFXDataObject paste;
  // Attaching to an empty clipboard is allowed. The object takes no snapshot, so the text put
  // later is seen without attaching again.
  paste.AttachClipboard();
  EXPECT_FALSE(paste.IsDataAvailable(CF_TEXT));
  EXPECT_FALSE(paste.GetGlobalData(CF_TEXT));
  ASSERT_TRUE(clipboard().Open(nullptr));
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf("soupe")));
  clipboard().Close();
  EXPECT_TRUE(paste.IsDataAvailable(CF_TEXT));
  const AFXGlobalHandle copy = paste.GetGlobalData(CF_TEXT);
  ASSERT_TRUE(clipboard().Open(nullptr));
  EXPECT_NE(copy, clipboard().GetData(CF_TEXT));
  clipboard().Empty();
  clipboard().Close();
  EXPECT_EQ(TakeBytes(copy), "soupe") << "the copy outlives the clipboard's content";
  EXPECT_FALSE(paste.IsDataAvailable(CF_TEXT));
  paste.Release();
  EXPECT_FALSE(paste.IsDataAvailable(CF_TEXT));
}

TEST_F(DataTransferTest, TheClipboardLetsGoOfItsSourceWhenEmptiedOrReplaced) {
  bool firstGone = false;
  bool secondGone = false;
  ASSERT_TRUE(AFXDataSource::SetClipboard(std::make_unique<ScriptedSource>("a", &firstGone)));
  ASSERT_TRUE(AFXDataSource::SetClipboard(std::make_unique<ScriptedSource>("b", &secondGone)));
  // Setting the second source destroys the first before the call returns, while the second stays
  // alive until the clipboard is emptied.
  EXPECT_TRUE(firstGone);
  EXPECT_FALSE(secondGone);
  ASSERT_TRUE(clipboard().Open(nullptr));
  clipboard().Empty();
  clipboard().Close();
  EXPECT_TRUE(secondGone);
}

TEST_F(DataTransferTest, ASourceIsNotSetAsTheClipboardWhileAWindowHasItOpen) {
  ASSERT_TRUE(clipboard().Open(nullptr));
  ASSERT_TRUE(clipboard().SetData(CF_TEXT, BlockOf("en cours")));
  bool gone = false;
  auto source = std::make_unique<ScriptedSource>("x", &gone);
  source->DelayRenderData(days_);
  EXPECT_FALSE(AFXDataSource::SetClipboard(std::move(source)));
  // The source is used up even when it is refused: it is destroyed, and the caller cannot try
  // again with it. The clipboard keeps the text it had.
  EXPECT_TRUE(gone);
  EXPECT_TRUE(clipboard().IsFormatAvailable(CF_TEXT));
  EXPECT_FALSE(clipboard().IsFormatAvailable(days_));
  clipboard().Close();
}

TEST_F(DataTransferTest, ARenderThatChangesTheClipboardGivesNothingAndLeaksNothing) {
  auto owned = std::make_unique<ScriptedSource>("unused");
  owned->DelayRenderData(days_);
  // The block is written to the handle before the clipboard is emptied, so it exists when the
  // promise it answers has gone. GetData must then return a null handle and free that block; the
  // fixture's count at tear-down would show it otherwise.
  owned->SetRenderer([](unsigned, AFXGlobalHandle* handle) {
    *handle = BlockOf("jours");
    AFXSystemClipboard::Instance().Empty();  // drops the very source that is rendering
    return true;
  });
  ASSERT_TRUE(AFXDataSource::SetClipboard(std::move(owned)));
  ASSERT_TRUE(clipboard().Open(nullptr));
  EXPECT_FALSE(clipboard().GetData(days_));
  EXPECT_EQ(clipboard().CountFormats(), 0);
  clipboard().Close();
}

}  // namespace
