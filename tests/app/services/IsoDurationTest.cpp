// Recipe times as ISO 8601 durations.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/services/RZIsoDuration.h"

namespace {

// ISO 8601 durations are parsed into whole seconds, or into an empty optional when the text is
// refused, and one table holds both kinds of case.
struct DurationCase {
  const char* text;
  std::optional<long> seconds;
};

void PrintTo(const DurationCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class IsoDurationTest : public ::testing::TestWithParam<DurationCase> {};

// Comparing the optionals covers both outcomes: a refused text equals only nullopt, never 0
// seconds.
TEST_P(IsoDurationTest, ReadsSecondsOrRefuses) { EXPECT_EQ(RZIsoDuration::Parse(GetParam().text), GetParam().seconds); }

// P1DT2H is 86400 + 7200 = 93600, and PT0.5H is 1800. Surrounding blanks and lower case are
// accepted. Refused are units out of order or repeated, months and years, a unit without a number,
// no unit at all, and lengths as large as P400D.
INSTANTIATE_TEST_SUITE_P(Durations, IsoDurationTest,
                         ::testing::Values(DurationCase{"PT20M", 1200}, DurationCase{"PT1H30M", 5400},
                                           DurationCase{"P0DT0H45M", 2700}, DurationCase{"P1DT2H", 93600},
                                           DurationCase{"PT90S", 90}, DurationCase{"PT0.5H", 1800},
                                           DurationCase{"P1W", 604800}, DurationCase{" pt15m ", 900},
                                           DurationCase{"PT", std::nullopt}, DurationCase{"P", std::nullopt},
                                           DurationCase{"20 minutes", std::nullopt},
                                           DurationCase{"PT30M1H", std::nullopt}, DurationCase{"P1M", std::nullopt},
                                           DurationCase{"P1Y", std::nullopt}, DurationCase{"PT1H1H", std::nullopt},
                                           DurationCase{"PT9999999999M", std::nullopt},
                                           DurationCase{"P400D", std::nullopt}, DurationCase{"PTM", std::nullopt}));

}  // namespace
