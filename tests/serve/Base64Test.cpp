// Pictures travel as base64 both ways: what the program writes, the page's reader reads back.
#include "app/serve/RZBase64.h"

#include <gtest/gtest.h>

#include "host/ui/paint/AFXBase64.h"

namespace {

TEST(Base64Test, WrittenBytesReadBackTheSameAtEveryPadding) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* written;
  };
  const Case cases[] = {
      {{}, ""},
      {{'M'}, "TQ=="},
      {{'M', 'a'}, "TWE="},
      {{'M', 'a', 'n'}, "TWFu"},
      {{0x00, 0xFF, 0x80, 0x7F}, "AP+Afw=="},
      {{0x89, 'P', 'N', 'G', 0x0D, 0x0A}, "iVBORw0K"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AFXBase64Encode(c.bytes), c.written);
    EXPECT_EQ(RZBase64::Decode(c.written), c.bytes) << c.written;
  }
}

}  // namespace
