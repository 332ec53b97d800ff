/*
 * Checks that a menu's property data survives a trip through a memory file unchanged, and that an
 * image which cannot be read whole leaves the target menu as it was. A written image is a
 * four-byte length followed by the encoded property list, and states are compared by encoding both
 * menus again. Writing and reading share one file position, so a test rewinds between the two. The
 * fixture's two menus differ from the start, so a restore that did nothing would show.
 */
#include "menu/RZMenuSnapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "menu/RZSharedMemFile.h"
#include "observe/AFXPtrLock.h"

namespace {

// The menu's whole data as bytes, to compare states exactly.
std::vector<std::uint8_t> MenuBytes(const RZMenu& menu) {
  const RTCPropertyList* list = menu.GetPropertyList();
  // A menu may have no property list; it then counts as an empty one, so such menus can still be
  // compared.
  return RTCEncodeList(list ? *list : RTCPropertyList());
}

void FillMenu(RZMenu& menu) {
  menu.SetTitle("Dîner du dimanche");
  menu.SetServings(6);
  menu.SetNotes("Préparer la veille");
  const char kinds[] = {'S', 'R', 'I', 'T'};
  for (int i = 0; i < 4; ++i) {
    AFXPtrLock<RZMenuItem> item = menu.AddItem(-1);
    item->SetType(kinds[i]);
    item->SetText("ligne " + std::to_string(i + 1));
  }
  // The item at index 2 also gets an amount, a unit and a link, so the round trip covers fields
  // the other three leave unset.
  menu.GetItem(2)->SetAmount(2.5f);
  menu.GetItem(2)->SetUnit("tasses");
  menu.GetItem(2)->SetIngredientLink(kNutritionRemoved);
}

// The bytes of a file from its start.
std::vector<std::uint8_t> FileBytes(RZSharedMemFile& file) {
  std::vector<std::uint8_t> bytes(file.GetLength());
  file.SeekToBegin();
  file.Read(bytes.data(), bytes.size());
  // Rewinding again lets the caller hand the file straight to a reader.
  file.SeekToBegin();
  return bytes;
}

RZSharedMemFile& WriteBytes(RZSharedMemFile& file, const std::vector<std::uint8_t>& bytes) {
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
  // function returns the file.
  EXPECT_TRUE(file.Write(bytes.data(), bytes.size()));
  file.SeekToBegin();
  return file;
}

class MenuSnapshot : public ::testing::Test {
 protected:
  MenuSnapshot() : menu_(new RZMenu()), other_(new RZMenu()) {
    FillMenu(*menu_);
    other_->SetTitle("Autre");
    other_->AddItem(-1)->SetText("seule ligne");
  }

  AFXPtrLock<RZMenu> menu_;
  AFXPtrLock<RZMenu> other_;
};

TEST_F(MenuSnapshot, StartsWithTheLengthOfTheMenusByteForm) {
  RZSharedMemFile file;
  ASSERT_TRUE(RZMenuSnapshot::Write(*menu_, file).ok());
  const std::vector<std::uint8_t> bytes = FileBytes(file);
  const std::vector<std::uint8_t> list = MenuBytes(*menu_);
  // The length does not count its own four bytes: a list of 100 bytes makes a file of 104 that
  // starts with 100.
  ASSERT_EQ(bytes.size(), 4 + list.size());
  const std::uint32_t n = RTCDecodeFixed<std::uint32_t>(bytes.data());
  EXPECT_EQ(n, list.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.end()), list);
}

TEST_F(MenuSnapshot, RestoringReplacesAllOfTheMenusData) {
  RZSharedMemFile file;
  ASSERT_TRUE(RZMenuSnapshot::Write(*menu_, file).ok());
  // Write leaves the position behind the image, where Read would find no length.
  file.SeekToBegin();
  ASSERT_TRUE(RZMenuSnapshot::Read(*other_, file).ok());
  EXPECT_EQ(MenuBytes(*other_), MenuBytes(*menu_));
  // The target began with one item, so 4 rather than 5 shows that the old item was replaced, not
  // added to.
  EXPECT_EQ(other_->GetItemCount(), 4);
  EXPECT_EQ(other_->GetTitle(), "Dîner du dimanche");
  EXPECT_EQ(other_->GetItem(2)->GetUnit(), "tasses");
  EXPECT_EQ(other_->GetItem(2)->GetIngredientLink(), kNutritionRemoved);
}

// An empty menu differs from a length of 0, which changes nothing: its list still encodes to some
// bytes, and reading them clears the target.
TEST_F(MenuSnapshot, AnEmptyMenuRestoresToEmpty) {
  AFXPtrLock<RZMenu> empty(new RZMenu());
  RZSharedMemFile file;
  ASSERT_TRUE(RZMenuSnapshot::Write(*empty, file).ok());
  file.SeekToBegin();
  ASSERT_TRUE(RZMenuSnapshot::Read(*menu_, file).ok());
  EXPECT_EQ(menu_->GetItemCount(), 0);
  EXPECT_EQ(menu_->GetTitle(), "");
}

TEST_F(MenuSnapshot, FilesWithoutAnImageChangeNothing) {
  const std::vector<std::vector<std::uint8_t>> cases = {
      {},            // nothing written
      {5, 0, 0},     // less than a length
      {0, 0, 0, 0},  // a length of 0
  };
  const std::vector<std::uint8_t> before = MenuBytes(*menu_);
  for (const auto& bytes : cases) {
    RZSharedMemFile file;
    if (!bytes.empty()) WriteBytes(file, bytes);
    // Too few bytes for a length, or a length of 0, is no error: Read reports success and leaves
    // the menu alone.
    EXPECT_TRUE(RZMenuSnapshot::Read(*menu_, file).ok()) << bytes.size();
    EXPECT_EQ(MenuBytes(*menu_), before) << bytes.size();
  }
}

TEST_F(MenuSnapshot, EveryTruncatedImageChangesNothing) {
  RZSharedMemFile whole;
  ASSERT_TRUE(RZMenuSnapshot::Write(*other_, whole).ok());
  const std::vector<std::uint8_t> image = FileBytes(whole);
  const std::vector<std::uint8_t> before = MenuBytes(*menu_);
  for (std::size_t size = 0; size < image.size(); ++size) {
    RZSharedMemFile file;
    WriteBytes(file, std::vector<std::uint8_t>(image.begin(), image.begin() + size));
    const RTCStatus status = RZMenuSnapshot::Read(*menu_, file);
    // Cuts of 0 to 3 bytes hold no whole length and pass as "no image". From 4 bytes on, the
    // length promises more than follows, so Read must fail.
    EXPECT_EQ(status.ok(), size < 4) << size;
    EXPECT_EQ(MenuBytes(*menu_), before) << size;
  }
}

TEST_F(MenuSnapshot, HostileLengthsAndDamagedBytesChangeNothing) {
  RZSharedMemFile whole;
  ASSERT_TRUE(RZMenuSnapshot::Write(*other_, whole).ok());
  std::vector<std::uint8_t> damaged = FileBytes(whole);
  damaged[4] ^= 0xFF;  // the magic of the list's byte form
  std::vector<std::uint8_t> lying = FileBytes(whole);
  // All four bytes at 0xFF claim 4294967295 bytes, far more than the file holds, whichever byte
  // comes first.
  lying[0] = 0xFF, lying[1] = 0xFF, lying[2] = 0xFF, lying[3] = 0xFF;
  std::vector<std::uint8_t> shortLength = FileBytes(whole);
  shortLength[0] = static_cast<std::uint8_t>(shortLength[0] - 1);
  const std::vector<std::uint8_t> before = MenuBytes(*menu_);
  for (const auto& bytes : {damaged, lying, shortLength}) {
    RZSharedMemFile file;
    WriteBytes(file, bytes);
    EXPECT_FALSE(RZMenuSnapshot::Read(*menu_, file).ok());
    EXPECT_EQ(MenuBytes(*menu_), before);
  }
}

TEST_F(MenuSnapshot, ReadsFromADetachedBlockWithItsGrowthSlack) {
  RZSharedMemFile file;
  ASSERT_TRUE(RZMenuSnapshot::Write(*menu_, file).ok());
  AFXGlobalBlock block = file.Detach();
  {
    // A reader on a bare block takes the block's full size as its length, so Read has to go by the
    // stored length and ignore the slack behind the list. The inner scope ends the reader before
    // the block is freed.
    RZSharedMemFile reader(block.Get());
    EXPECT_GT(reader.GetLength(), MenuBytes(*menu_).size() + 4) << "the block keeps the growth step";
    ASSERT_TRUE(RZMenuSnapshot::Read(*other_, reader).ok());
  }
  EXPECT_EQ(MenuBytes(*other_), MenuBytes(*menu_));
  EXPECT_TRUE(AFXGlobalMemory::Free(block.Release()));
}

}  // namespace
