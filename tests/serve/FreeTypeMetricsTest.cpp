// Text measured from the font files the page draws with.
#include "app/serve/RZFreeTypeMetrics.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/serve/RZWebFiles.h"
#include "host/ui/paint/AFXTableFontMetrics.h"

namespace {

class FreeTypeMetricsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(metrics_.Load(RZWebFiles::kFontFolder).ok()); }

  RZFreeTypeMetrics metrics_;
  AFXTableFontMetrics table_;
};

TEST_F(FreeTypeMetricsTest, AgreesWithTheTableOnTextsWithoutKerning) {
  // The fixed table holds the same face's advances: texts that kern nothing measure alike.
  for (const char* text : {"Nouveau menu", "Crème brûlée", "0123456789", "Titre"}) {
    for (const CFont& font : {CFont("Sans", 13), CFont("Sans", 24, 700)}) {
      EXPECT_NEAR(metrics_.GetTextWidth(font, text), table_.GetTextWidth(font, text), 1) << text;
    }
  }
  EXPECT_EQ(metrics_.GetMetrics(CFont("Sans", 13)).tmAscent, table_.GetMetrics(CFont("Sans", 13)).tmAscent);
}

TEST_F(FreeTypeMetricsTest, ShapesWhatTheTableCannot) {
  const CFont font("Sans", 40);
  // Kerning brings "AV" closer than its letters apart, as the browser draws it.
  EXPECT_LT(metrics_.GetTextWidth(font, "AV"), metrics_.GetTextWidth(font, "A") + metrics_.GetTextWidth(font, "V"));
  // A letter with a combining accent is as wide as its letter.
  EXPECT_EQ(metrics_.GetTextWidth(font, "e\xCC\x81"), metrics_.GetTextWidth(font, "e"));
  // Italic and bold are faces of their own.
  EXPECT_NE(metrics_.GetTextWidth(CFont("Sans", 40, 700), "menu"), metrics_.GetTextWidth(font, "menu"));
  EXPECT_EQ(metrics_.GetTextWidth(font, ""), 0);
}

TEST_F(FreeTypeMetricsTest, AMissingFontFolderIsRefused) {
  RZFreeTypeMetrics other;
  EXPECT_FALSE(other.Load("/nonexistent").ok());
}

}  // namespace
