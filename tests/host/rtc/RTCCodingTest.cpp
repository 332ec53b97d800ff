// Fixed-width numbers: the bytes each width gives, least significant first, and every
// encoder read back by its decoder.
#include "host/rtc/RTCCoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

template <RTCFixedWidth T>
struct FixedCase {
  T value;
  RZBytes bytes;
};

// Each value encodes as its bytes, over whatever was there, and the bytes decode as it.
template <RTCFixedWidth T>
void ExpectEncodings(const std::vector<FixedCase<T>>& cases) {
  for (const FixedCase<T>& c : cases) {
    RZBytes encoded(sizeof(T), 0xAA);
    RTCEncodeFixed<T>(encoded.data(), c.value);
    EXPECT_EQ(encoded, c.bytes) << c.value;
    EXPECT_EQ(RTCDecodeFixed<T>(c.bytes.data()), c.value);
  }
}

TEST(Coding, Fixed32IsFourBytesLeastSignificantFirst) {
  ExpectEncodings<std::uint32_t>({
      {0, {0, 0, 0, 0}},
      {1, {1, 0, 0, 0}},
      {0x12345678, {0x78, 0x56, 0x34, 0x12}},
      {0x80000000, {0, 0, 0, 0x80}},
      {0xFFFFFFFE, {0xFE, 0xFF, 0xFF, 0xFF}},  // -2 as an i32
  });
}

TEST(Coding, Fixed64IsEightBytesLeastSignificantFirst) {
  ExpectEncodings<std::uint64_t>({
      {0, {0, 0, 0, 0, 0, 0, 0, 0}},
      {0x0102030405060708, {8, 7, 6, 5, 4, 3, 2, 1}},
      {0x3FF0000000000000, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},  // the bits of 1.0
      {0xFFFFFFFFFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  });
}

TEST(Coding, EncodingTouchesOnlyItsOwnBytes) {
  RZBytes bytes(10, 0xAA);
  RTCEncodeFixed<std::uint32_t>(bytes.data() + 1, 0);
  RTCEncodeFixed<std::uint32_t>(bytes.data() + 5, 0x01020304);
  EXPECT_EQ(bytes, (RZBytes{0xAA, 0, 0, 0, 0, 4, 3, 2, 1, 0xAA}));
  EXPECT_EQ(RTCDecodeFixed<std::uint32_t>(bytes.data() + 5), 0x01020304u);
}

TEST(Coding, AppendingAddsAfterWhatIsThere) {
  RZBytes bytes = {'R', 'Z'};
  RTCAppendFixed<std::uint32_t>(bytes, 0x0A0B0C0D);
  RTCAppendFixed<std::uint64_t>(bytes, 0x1122334455667788);
  ASSERT_EQ(bytes.size(), 2u + 4u + 8u);
  EXPECT_EQ(RZBytes(bytes.begin(), bytes.begin() + 6), (RZBytes{'R', 'Z', 0x0D, 0x0C, 0x0B, 0x0A}));
  EXPECT_EQ(RTCDecodeFixed<std::uint32_t>(bytes.data() + 2), 0x0A0B0C0Du);
  EXPECT_EQ(RTCDecodeFixed<std::uint64_t>(bytes.data() + 6), 0x1122334455667788u);
}

}  // namespace
