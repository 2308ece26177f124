/*
 * Pins down the shared helpers for six-byte reals, counted strings, rounding, number text, code
 * page 437 and message patterns, mostly with literal inputs and results. Encoders are held against
 * fixed bytes as well as against their decoders, so an error made alike in both directions still
 * shows. The cases share no state and need no order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/cp437.h"
#include "common/fill_in.h"
#include "common/number_format.h"
#include "common/number_rules.h"
#include "common/real48.h"
#include "common/short_string.h"

TEST(Real48, KnownBytes) {
  struct Case { double value; uint8_t bytes[6]; };
  // 90 is 1.40625 * 2^6: the first byte is 129 + 6 = 0x87 and the last is 0.40625 * 128 = 0x34.
  // The top bit of the last byte is the sign, hence the 0x80 of -2.0.
  const Case cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {-2.0, {0x82, 0, 0, 0, 0, 0x80}},
      {90.0, {0x87, 0, 0, 0, 0, 0x34}},
      {0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    uint8_t encoded[6];
    EXPECT_TRUE(EncodeReal48(c.value, encoded));
    EXPECT_EQ(0, std::memcmp(encoded, c.bytes, 6)) << c.value;
    EXPECT_EQ(c.value, DecodeReal48(c.bytes));
  }
}

TEST(Real48, RoundTripKeepsElevenDigitsAndRoundsToNearest) {
  for (double v : {60.1875, -24.958333333, 0.1, 1e-30, 6.02e23, -179.99999, 3.14159265358979}) {
    uint8_t bytes[6];
    ASSERT_TRUE(EncodeReal48(v, bytes));
    EXPECT_NEAR(DecodeReal48(bytes), v, std::fabs(v) * 1e-12) << v;
  }
  // 1 + 2^-40 lies exactly half-way below the next step: rounds to nearest,
  // 1 + 3*2^-41 rounds up to 1 + 2^-39.
  uint8_t bytes[6];
  // The fraction has 39 stored bits, so 3 * 2^-41 is three quarters of a step and goes up, while
  // 2^-41 is a quarter and goes down. Plain truncation would fail the first check.
  EncodeReal48(1.0 + 3 * std::ldexp(1.0, -41), bytes);
  EXPECT_EQ(1.0 + std::ldexp(1.0, -39), DecodeReal48(bytes));
  EncodeReal48(1.0 + std::ldexp(1.0, -41), bytes);
  EXPECT_EQ(1.0, DecodeReal48(bytes));
}

TEST(Real48, OutOfRangeIsReported) {
  uint8_t bytes[6];
  // Overflow returns false yet still leaves a huge value in the bytes; a number too small to hold
  // counts as success and becomes 0.
  EXPECT_FALSE(EncodeReal48(1e300, bytes));
  EXPECT_GT(DecodeReal48(bytes), 1e38);
  EXPECT_FALSE(EncodeReal48(NAN, bytes));
  EXPECT_TRUE(EncodeReal48(1e-300, bytes));
  EXPECT_EQ(0.0, DecodeReal48(bytes));
  // A zero exponent byte means 0.0 whatever the other five bytes hold.
  const uint8_t zeroExponent[6] = {0, 1, 2, 3, 4, 0x85};
  EXPECT_EQ(0.0, DecodeReal48(zeroExponent));
}

TEST(ShortString, CutsToCapacityAndReadsFileForm) {
  ShortString<13> name;
  name.Assign("ABCDEFGHIJKLMNO");
  EXPECT_EQ(13, name.Length);
  EXPECT_STREQ("ABCDEFGHIJKLM", name.c_str());
  uint8_t file[14] = {15, 'O', 'U', 'L', 'U'};
  name.ReadFileForm(file);  // length byte beyond the field: cut to the field
  EXPECT_EQ(13, name.Length);
  uint8_t back[14];
  ShortString<13> oulu;
  oulu.Assign("OULU");
  oulu.WriteFileForm(back);
  EXPECT_EQ(4, back[0]);
  EXPECT_EQ('U', back[4]);
  EXPECT_EQ(0, back[5]);
}

TEST(NumberRules, HalvesAwayFromZeroIntFrac) {
  EXPECT_EQ(3, RoundHalfAway(2.5));
  EXPECT_EQ(-3, RoundHalfAway(-2.5));
  // The integer part is cut toward zero and the fraction keeps the sign, so -2.7 splits into -2
  // and -0.7.
  EXPECT_EQ(-2, IntPart(-2.7));
  EXPECT_NEAR(-0.7, FracPart(-2.7), 1e-12);
  EXPECT_EQ(0, RoundToLong(NAN));
}

TEST(NumberFormat, WidthDecimalsAndGrowth) {
  struct Case { double value; int width, decimals; const char* text; };
  const Case cases[] = {
      {60.3015, 8, 4, " 60.3015"}, {299.74, 5, 1, "299.7"}, {0.25, 4, 1, " 0.3"},
      {-0.25, 5, 1, " -0.3"},      {6614.4, 5, 0, " 6614"}, {123456.0, 3, 0, "123456"},
      {-0.04, 4, 1, "-0.0"},       {855, 0, 0, "855"},
  };
  // Width is a minimum: 123456 in width 3 comes out whole. A negative value that rounds to zero
  // keeps its minus sign.
  for (const auto& c : cases) EXPECT_EQ(c.text, FormatFixed(c.value, c.width, c.decimals)) << c.value;
  EXPECT_EQ("  250", FormatInteger(250, 5));
  EXPECT_EQ("-12", FormatInteger(-12, 2));
}

TEST(Cp437, FinnishLettersBothWays) {
  EXPECT_EQ("K\x84yt\x84 \x94\x8E\x99", Cp437("Käytä öÄÖ"));
  EXPECT_EQ("Käytä öÄÖ", Cp437ToUtf8("K\x84yt\x84 \x94\x8E\x99"));
  for (int code = 0x20; code < 256; ++code)
    EXPECT_EQ(code, UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(code)))) << code;
  EXPECT_EQ("?", Utf8ToCp437("\xE2\x82\xAC"));  // the euro sign has no code
  // The literal is split because "\xC3a" would be read as one longer hex escape.
  EXPECT_EQ("?a", Utf8ToCp437("\xC3" "a"));    // a broken sequence
}

TEST(FillIn, ValuesInOrderByNumberAndPercentSigns) {
  struct Case { const char* pattern; std::vector<std::string> values; const char* expected; };
  const Case cases[] = {
      {"dta: cannot read %s", {"a%s.csv"}, "dta: cannot read a%s.csv"},  // a value is never read again
      {"%s: row %s (line %s): %s", {"x.csv", "2", "3", "lat: 9"}, "x.csv: row 2 (line 3): lat: 9"},
      {"%2$s, then %1$s", {"first", "second"}, "second, then first"},
      {"100%% of %s", {"rows"}, "100% of rows"},
      {"%s and %s", {"one"}, "one and "},
      {"%d %5 %", {"v"}, "%d %5 %"},  // anything but a value stays as written
  };
  // A place without a value becomes empty text, as in "one and ".
  for (const Case& c : cases) EXPECT_EQ(c.expected, FillIn(c.pattern, c.values)) << c.pattern;
}
