#pragma once
// Expects `statement` to stop at the broken precondition it makes (RZ_REQUIRE), before it
// reaches anything undefined. Release builds check no precondition, so there the statement
// is not run at all. Like gtest's own assertions, it takes a message with <<.
#include <gtest/gtest.h>

#ifdef NDEBUG
#define EXPECT_REQUIRE_STOPS(statement) \
  switch (0)                            \
  case 0:                               \
  default:                              \
    if (true) {                         \
    } else                              \
      ::testing::Message()
#else
#define EXPECT_REQUIRE_STOPS(statement) EXPECT_DEATH(statement, "Requires")
#endif
