/*
 * Checks the rotator calibration from its stored bytes to its use: the record layout, the
 * conversion from bearing to card value and back, and the reading of a file. The conversions are
 * driven by tables whose rows each aim at one wrap or limit. The file test writes real temporary
 * files of several lengths, because a record must be taken whole or not at all.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/formats/rotator_calibration.h"

namespace {

// A calibration file of `size` bytes: a whole record of `record` padded
// with 0xAA, or its first bytes only.
std::string WriteCalibrationFile(const RotatorCalibrationRecord& record, size_t size) {
  // mkstemp replaces the X's in place, so the path has to be a writable array. The file stays on
  // disk until the caller removes it.
  char path[] = "/tmp/calibration_test_XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  // The buffer holds at least one record even for a shorter file, as the encoder fills a whole
  // record; the cut to `size` happens in the write.
  std::vector<uint8_t> bytes(std::max<size_t>(size, kCalibrationRecordSize), 0xAA);
  EncodeCalibrationRecord(record, bytes.data());
  EXPECT_EQ(static_cast<ssize_t>(size), write(fd, bytes.data(), size));
  close(fd);
  return path;
}

RotatorCalibrationRecord Calibration(double startBearing, double perDegree, double startValue, double endValue,
                                     double margin) {
  RotatorCalibrationRecord calibration{};
  calibration.CalStartBearing = startBearing;
  calibration.CalValuePerDegree = perDegree;
  calibration.CalStartValue = startValue;
  calibration.CalEndValue = endValue;
  calibration.CalEndMargin = margin;
  return calibration;
}

}  // namespace

TEST(CalibrationRecord, FieldOffsetsAndRoundTrip) {
  uint8_t bytes[kCalibrationRecordSize] = {};
  bytes[0] = 0x34;
  bytes[1] = 0x12;
  const uint8_t ninety[6] = {0x87, 0, 0, 0, 0, 0x34};   // 90.0
  const uint8_t minusTwo[6] = {0x82, 0, 0, 0, 0, 0x80};  // -2.0
  const uint8_t one[6] = {0x81, 0, 0, 0, 0, 0};          // 1.0
  // The fields not set here stay zero and must read back as 0.0, so a decoder that is off by one
  // field fails.
  for (int i = 0; i < 6; ++i) {
    bytes[2 + i] = one[i];
    bytes[8 + i] = ninety[i];
    bytes[20 + i] = minusTwo[i];
    bytes[32 + i] = one[i];
  }
  const RotatorCalibrationRecord record = DecodeCalibrationRecord(bytes);
  EXPECT_EQ(0x1234, record.CalReserved1);
  EXPECT_EQ(1.0, record.CalStartValue);
  EXPECT_EQ(90.0, record.CalEndValue);
  EXPECT_EQ(0.0, record.CalValuePerDegree);
  EXPECT_EQ(-2.0, record.CalStartBearing);
  EXPECT_EQ(0.0, record.CalReserved2);
  EXPECT_EQ(1.0, record.CalEndMargin);

  uint8_t again[kCalibrationRecordSize];
  // The values used are exact in Real48, which is why the bytes can be compared after the round
  // trip.
  ASSERT_TRUE(EncodeCalibrationRecord(record, again));
  EXPECT_EQ(0, std::memcmp(bytes, again, sizeof bytes));

  RotatorCalibrationRecord negative{};
  negative.CalReserved1 = -2;
  EncodeCalibrationRecord(negative, again);
  EXPECT_EQ(0xFE, again[0]);
  EXPECT_EQ(0xFF, again[1]);
  EXPECT_EQ(-2, DecodeCalibrationRecord(again).CalReserved1);
}


TEST(CardValueForBearing, OffsetWrapAndMarginsInTheirOrder) {
  struct Case { double startBearing, perDegree, startValue, endValue, margin, bearing, value; };
  // The offset from the start bearing is brought into 0 to 360, scaled and added to the start
  // value. A result outside start to end is then moved by one range, and the margins are applied
  // last. The order matters: at 181 degrees 201 becomes 21 and then 25, whereas applying the
  // margin first would give 195.
  const Case cases[] = {
      {0, 0.5, 20, 200, 5, 90, 65},
      {0, 0.5, 20, 200, 5, 0, 25},      // 20, raised by the margin
      {0, 0.5, 20, 200, 5, 359, 195},   // 199.5, lowered by the margin
      {0, 0.5, 20, 200, 5, 180, 110},
      {100, 0.5, 20, 200, 5, 50, 175},  // -50 + 360 = 310 degrees
      {100, 0.5, 20, 200, 5, 460, 195}, // offset exactly 360 stays 360: 200, then the margin
      {100, 0.5, 20, 200, 5, 470, 25},  // offset 370 - 360 = 10: 25
      {0, 1, 20, 200, 5, 250, 90},      // 270 lowered by one range (180)
      {0, 1, 20, 200, 5, 358, 195},     // 378 - 180 = 198, then the margin
      {0, 1, 20, 200, 5, 175, 195},     // exactly at end - margin
      {0, 1, 20, 200, 5, 181, 25},      // 201 - 180 = 21, raised by the margin
      {0, -0.5, 20, 200, 5, 90, 155},   // -25 raised by one range
      {0, 255.0 / 360, 0, 255, 2, 90, 63.75},
  };
  for (const auto& c : cases) {
    RotatorCalibrationRecord calibration{};
    calibration.CalStartBearing = c.startBearing;
    calibration.CalValuePerDegree = c.perDegree;
    calibration.CalStartValue = c.startValue;
    calibration.CalEndValue = c.endValue;
    calibration.CalEndMargin = c.margin;
    EXPECT_DOUBLE_EQ(c.value, CardValueForBearing(calibration, c.bearing)) << c.startBearing << " " << c.bearing;
  }
}

TEST(BearingOfCardValue, StraightLineThroughTheStartWrappedInto0To360) {
  struct Case { double startBearing, perDegree, startValue, value, bearing; };
  const Case cases[] = {
      {0, 0.5, 20, 65, 90},
      {100, 0.5, 20, 20, 100},
      {100, 0.5, 20, 175, 50},  // 410 wrapped
      {10, 1, 20, 0, 350},      // -10 wrapped
      {0, -0.5, 20, 155, 90},   // -270 wrapped
      {0, 255.0 / 360, 0, 255, 0},
  };
  // The inverse is start bearing + (value - start value) / per degree: (65 - 20) / 0.5 = 90. The
  // end value 200 and the margin 5 play no part, as the rows with 0 and 255 show. A full turn
  // comes back as 0, not 360.
  for (const auto& c : cases)
    EXPECT_NEAR(c.bearing, BearingOfCardValue(Calibration(c.startBearing, c.perDegree, c.startValue, 200, 5), c.value),
                1e-9)
        << c.startBearing << " " << c.value;
}

TEST(ReadCalibrationFile, FirstWholeRecordOrNothing) {
  const RotatorCalibrationRecord written = Calibration(10, 0.7, 3, 250, 2);
  // Differs from `written` in both fields compared below, so a record filled in after a short read
  // would show.
  const RotatorCalibrationRecord untouched = Calibration(1, 2, 3, 4, 5);
  struct Case { size_t size; bool read; };
  for (const Case c : {Case{kCalibrationRecordSize, true}, Case{kCalibrationRecordSize + 7, true},
                       Case{kCalibrationRecordSize - 1, false}, Case{0, false}}) {
    const std::string path = WriteCalibrationFile(written, c.size);
    RotatorCalibrationRecord read = untouched;
    EXPECT_EQ(c.read, ReadCalibrationFile(std::fopen(path.c_str(), "rb"), read)) << c.size;
    const RotatorCalibrationRecord& expected = c.read ? written : untouched;
    // Bearing 10 and value 250 survive Real48 exactly and can be compared with equality; 0.7 would
    // come back slightly changed.
    EXPECT_EQ(expected.CalStartBearing, read.CalStartBearing) << c.size;
    EXPECT_EQ(expected.CalEndValue, read.CalEndValue) << c.size;
    std::remove(path.c_str());
  }
  RotatorCalibrationRecord read = untouched;
  EXPECT_FALSE(ReadCalibrationFile(nullptr, read));
  EXPECT_EQ(untouched.CalStartValue, read.CalStartValue);
}
