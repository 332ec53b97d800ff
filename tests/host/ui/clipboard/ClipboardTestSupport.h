#pragma once
// Helpers of the clipboard suites: blocks made from and read into strings, and a fixture
// that starts each test with an empty, closed clipboard and fails a test that leaves
// blocks behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/clipboard/AFXSystemClipboard.h"

// A new block, owned by the caller, holding `bytes`.
inline AFXGlobalHandle BlockOf(const std::string& bytes) {
  const AFXGlobalHandle handle = AFXGlobalMemory::Alloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, bytes.size());
  std::memcpy(AFXGlobalMemory::Lock(handle), bytes.data(), bytes.size());
  AFXGlobalMemory::Unlock(handle);
  return handle;
}

// The bytes of a block; "<no block>" when the handle names none.
inline std::string BytesOf(AFXGlobalHandle handle) {
  const std::uint8_t* bytes = AFXGlobalMemory::Lock(handle);
  if (bytes == nullptr) {
    return "<no block>";
  }
  std::string text(reinterpret_cast<const char*>(bytes), AFXGlobalMemory::Size(handle));
  AFXGlobalMemory::Unlock(handle);
  return text;
}

// Starts each test with an empty, closed clipboard and fails a test that leaves blocks
// behind; on top of `Base`, another fixture of the framework's suites.
template <class Base>
class ClipboardFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ResetClipboard();
    blocksBefore_ = AFXGlobalMemory::GetLiveBlockCount();
  }
  void TearDown() override {
    ResetClipboard();
    EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), blocksBefore_) << "blocks left behind";
    Base::TearDown();
  }

  static AFXSystemClipboard& clipboard() { return AFXSystemClipboard::Instance(); }

 private:
  static void ResetClipboard() {
    clipboard().Close();
    ASSERT_TRUE(clipboard().Open(nullptr));
    clipboard().Empty();
    clipboard().Close();
  }

  std::size_t blocksBefore_ = 0;
};

using ClipboardTest = ClipboardFixture<::testing::Test>;
