/*
 * Checks a list of object references that travels over the clipboard or a drag as one block of
 * bytes. A list is filled with AddItem, written to bytes, a block or a data source, and read back
 * by another list, and both are then compared as text. Reading is all or nothing: a block that is
 * cut short, altered or out of order is refused and leaves the list empty, even if it held items
 * before. The damaged blocks are made by changing a sound one or by putting a handmade property
 * list behind its header.
 */
#include "host/ui/clipboard/RZClipboardRefList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "host/model/RZObject.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class RZClipboardRefListTest : public ClipboardTest {};

// An object that answers with a reference, as a stored document does.
class ReferencedObject : public RZObject {
 public:
  explicit ReferencedObject(RZPersistentReference reference) : reference_(std::move(reference)) { selfDelete = 0; }
  RZPersistentReference GetPersistentReference() override { return reference_; }

 private:
  RZPersistentReference reference_;
};

// Four shapes that must survive the trip: a name with an accented letter, a reference with an
// extra property, one with an empty name and one that is wholly empty.
std::vector<RZPersistentReference> References() {
  RZPersistentReference scaled(kRecipe, "Tarte aux pommes");
  scaled.SetAuxProperty(kScaleToServeTag, RTCPropertyData::Real(1.5));
  return {RZPersistentReference(kMenuTag, "Menu de Noël"), scaled, RZPersistentReference(kMealplanTag, ""),
          RZPersistentReference()};
}

RZClipboardRefList ListOf(const std::vector<RZPersistentReference>& references, const std::string& name = "RZ5Recipe") {
  RZClipboardRefList list(name);
  for (const RZPersistentReference& reference : references) {
    list.AddItem(reference);
  }
  return list;
}

// The items of a list, with their auxiliary scaling property, as comparable text.
std::vector<std::string> Items(const RZClipboardRefList& list) {
  std::vector<std::string> items;
  int first = 0;
  int last = 0;
  // Both ends are included. An empty list gives 0 and -1, so the loop below does not run.
  list.GetItemRange(first, last);
  for (int i = first; i <= last; ++i) {
    const RZPersistentReference reference = list.GetItem(i);
    items.push_back(RTCTagText(reference.GetRZObjectType()) + ":" + reference.GetName() + ":" +
                    std::to_string(reference.GetAuxProperty(kScaleToServeTag).GetReal()));
  }
  return items;
}

// Formats the expected items through a list that was never written out, so a difference can come
// only from the trip through bytes.
std::vector<std::string> ItemsOf(const std::vector<RZPersistentReference>& references) {
  return Items(ListOf(references));
}

// Overwrites four bytes in place, lowest first: 2 becomes 02 00 00 00. The bytes at that position
// must already exist.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

// A block whose property list is made by hand, behind a sound magic and version.
Bytes WithList(const RTCPropertyList& list) {
  Bytes bytes = ListOf({}).GetBytes();
  // Keeps only the first 8 bytes, the magic at 0 and the version at 4, and drops the empty list
  // that followed them.
  bytes.resize(8);
  RTCEncodeList(list, bytes);
  return bytes;
}

RTCPropertyData ReferenceData(const RZPersistentReference& reference) {
  RTCPropertyData data;
  reference.SetAsPropertyData(data);
  return data;
}

TEST_F(RZClipboardRefListTest, ItemsComeBackInOrderThroughAGlobalBlock) {
  const RZClipboardRefList written = ListOf(References());
  const AFXGlobalHandle block = written.SetToHGLOBAL();
  ASSERT_TRUE(block);
  // Made under another name than the written list: the name selects a clipboard format and is not
  // checked against the block.
  RZClipboardRefList read("RZMenu-List");
  EXPECT_TRUE(read.SetFromHGLOBAL(block));
  // Freed before the items are looked at, so the list must have its own copies.
  AFXGlobalMemory::Free(block);
  EXPECT_EQ(read.GetItemCount(), 4);
  EXPECT_EQ(Items(read), ItemsOf(References()));
  EXPECT_TRUE(read.GetItem(3).IsEmpty());
}

TEST_F(RZClipboardRefListTest, AnEmptyListHasAnEmptyRange) {
  RZClipboardRefList read("RZ5Recipe");
  ASSERT_TRUE(read.SetFromBytes(ListOf({}).GetBytes()).ok());
  // Starting from 7 shows that both values are really set, even when there is nothing to list.
  int first = 7;
  int last = 7;
  read.GetItemRange(first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, -1);
  EXPECT_TRUE(read.GetItem(0).IsEmpty());
  EXPECT_TRUE(read.GetItem(-1).IsEmpty());
}

TEST_F(RZClipboardRefListTest, ANameAndItsIdMakeTheSameFormat) {
  const unsigned id = AFXSystemClipboard::Instance().RegisterFormat("RZMenu-List");
  EXPECT_EQ(RZClipboardRefList("RZMenu-List").GetFormat(), id);
  EXPECT_EQ(RZClipboardRefList(id).GetFormat(), id);
  // An empty name registers nothing and gives 0, the value for no format.
  EXPECT_EQ(RZClipboardRefList(std::string()).GetFormat(), 0u);
}

TEST_F(RZClipboardRefListTest, ObjectsAddTheirReferencesAndNullKeepsItsPlace) {
  ReferencedObject menu(RZPersistentReference(kMenuTag, "Brunch du dimanche"));
  // A plain object without a reference of its own; it is added as an empty item, as null is.
  RZObject anonymous;
  RZClipboardRefList list("RZMenu-List");
  list.AddItem(&menu);
  // The cast selects the overload for objects. Adding an empty item instead of skipping null keeps
  // later items at the index the caller expects.
  list.AddItem(static_cast<RZObject*>(nullptr));
  list.AddItem(&anonymous);
  ASSERT_EQ(list.GetItemCount(), 3);
  EXPECT_TRUE(list.GetItem(0).Equal(RZPersistentReference(kMenuTag, "Brunch du dimanche")));
  EXPECT_TRUE(list.GetItem(1).IsEmpty());
  EXPECT_TRUE(list.GetItem(2).IsEmpty());
}

TEST_F(RZClipboardRefListTest, AListOfferedOnADataSourceIsReadFromItsDataObject) {
  AFXDataSource source;
  const RZClipboardRefList written = ListOf(References(), "RZMPlan-List");
  // The result is 1 when the list was offered and 0 when it was not.
  EXPECT_EQ(written.SetToDataSource(&source), 1);
  AFXDataObject data;
  data.Attach(&source);
  const RZClipboardRefList read(data, "RZMPlan-List");
  EXPECT_EQ(Items(read), ItemsOf(References()));
  // The source holds no data in this format, so the list starts empty; the constructor has no
  // status to return.
  const RZClipboardRefList otherFormat(data, "RZMenu-List");
  EXPECT_EQ(otherFormat.GetItemCount(), 0);
}

TEST_F(RZClipboardRefListTest, ABlockMadeUnderOneNameIsReadUnderTheFormatItIsOfferedUnder) {
  auto source = std::make_unique<AFXDataSource>();
  const unsigned menuList = AFXSystemClipboard::Instance().RegisterFormat("RZMenu-List");
  // The block is handed to the source here, and the source to the clipboard below, so the test
  // frees neither.
  ASSERT_TRUE(source->CacheGlobalData(menuList, ListOf(References(), "RZ5Recipe").SetToHGLOBAL()));
  ASSERT_TRUE(AFXDataSource::SetClipboard(std::move(source)));
  AFXDataObject clipboardData;
  clipboardData.AttachClipboard();
  RZClipboardRefList read("RZMenu-List");
  EXPECT_TRUE(read.GetFromDataObject(&clipboardData));
  EXPECT_EQ(Items(read), ItemsOf(References()));
  // A failed read also clears the four items that the read before it had brought in.
  EXPECT_FALSE(read.GetFromDataObject(nullptr));
  EXPECT_EQ(read.GetItemCount(), 0);
}

TEST_F(RZClipboardRefListTest, NothingIsOfferedWithoutASourceOrAFormat) {
  AFXDataSource source;
  EXPECT_EQ(ListOf(References()).SetToDataSource(nullptr), 0);
  // 0u selects the constructor that takes a format id, with the id that means no format.
  EXPECT_EQ(RZClipboardRefList(0u).SetToDataSource(&source), 0);  // a selection without a format
  EXPECT_TRUE(source.GetFormats().empty());
}

TEST_F(RZClipboardRefListTest, EveryTruncationIsRefusedAndLeavesTheListEmpty) {
  const Bytes bytes = ListOf(References()).GetBytes();
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    // Filled beforehand, so a count of 0 afterwards proves that the refused read emptied it.
    RZClipboardRefList read = ListOf(References());
    EXPECT_FALSE(read.SetFromBytes(std::span<const std::uint8_t>(bytes.data(), length)).ok());
    EXPECT_EQ(read.GetItemCount(), 0);
  }
}

TEST_F(RZClipboardRefListTest, UnsoundBlocksAreRefusedAsAWhole) {
  const Bytes sound = ListOf(References()).GetBytes();
  RTCPropertyList gap;
  gap.Set(RTCMakeTag("rref"), 0, ReferenceData(RZPersistentReference(kMenuTag, "a")));
  // Items must be numbered 0, 1, 2 without a gap. After 0 the reader expects 1, so 2 is the entry
  // it reports.
  gap.Set(RTCMakeTag("rref"), 2, ReferenceData(RZPersistentReference(kMenuTag, "b")));
  RTCPropertyList negative;
  negative.Set(RTCMakeTag("rref"), -1, ReferenceData(RZPersistentReference(kMenuTag, "a")));
  RTCPropertyList otherTag;
  otherTag.Set(RTCMakeTag("rref"), 0, ReferenceData(RZPersistentReference(kMenuTag, "a")));
  otherTag.SetText(kTitleTag, 0, "extra");
  RTCPropertyList notAReference;
  notAReference.SetText(RTCMakeTag("rref"), 0, "Menu");
  RTCPropertyList tooMany;
  // The <= is intended: it makes 65537 entries, one more than a list may hold.
  for (std::size_t i = 0; i <= RZClipboardRefList::kMaxItems; ++i) {
    tooMany.Append(RTCMakeTag("rref"), static_cast<std::int32_t>(i));
  }

  struct Case {
    const char* name;
    Bytes bytes;
    const char* because;  // part of the error message
  };
  std::vector<Case> cases = {
      {"another magic", sound, "not a reference list"},
      {"version 2", sound, "version 2"},
      {"version 0", sound, "version 0"},
      {"a trailing byte", sound, "trailing data"},
      {"a gap in the items", WithList(gap), "out of place: 'rref' 2"},
      {"an item numbered -1", WithList(negative), "out of place: 'rref' -1"},
      {"an entry of another tag", WithList(otherTag), "out of place: 'titl'"},
      {"an item that is not a reference", WithList(notAReference), "is not a reference"},
      {"more items than a list holds", WithList(tooMany), "more than 65536 items"},
      {"a hostile length inside", sound, "entry count 4294967295"},
  };
  // The cases that start from sound bytes are damaged here by index, so a new row in the table
  // above must not shift them.
  cases[0].bytes[0] = 'X';
  PutU32(cases[1].bytes, 4, 2);
  PutU32(cases[2].bytes, 4, 0);
  cases[3].bytes.push_back(0);
  PutU32(cases[9].bytes, 16, 0xFFFFFFFFu);  // the outer entry count
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RZClipboardRefList read = ListOf(References());
    const RTCStatus status = read.SetFromBytes(c.bytes);
    EXPECT_FALSE(status.ok());
    // Checks the reason as well, so that a block refused for some other fault does not pass for
    // this one.
    EXPECT_NE(status.message().find(c.because), std::string::npos) << status.message();
    EXPECT_EQ(read.GetItemCount(), 0);
  }
}

TEST_F(RZClipboardRefListTest, ANonListBlockOnTheClipboardReadsAsEmpty) {
  ASSERT_TRUE(clipboard().Open(nullptr));
  const unsigned format = clipboard().RegisterFormat("RZ5Recipe");
  // The clipboard takes the block over, so there is no Free here. It has to be open for SetData
  // and is closed again before the data object attaches.
  ASSERT_TRUE(clipboard().SetData(format, BlockOf("RZRL\1\0\0\0garbage")));
  clipboard().Close();
  AFXDataObject data;
  data.AttachClipboard();
  RZClipboardRefList read(data, "RZ5Recipe");
  EXPECT_EQ(read.GetItemCount(), 0);
  RZClipboardRefList dead("RZ5Recipe");
  // A handle that names no block is refused as unreadable bytes are, with false.
  EXPECT_FALSE(dead.SetFromHGLOBAL(AFXGlobalHandle(0xDEADBEEF)));
}

}  // namespace
