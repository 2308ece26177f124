/*
 * Fixes the byte layout of the place, station, country and map records by encoding known values,
 * checking single offsets and decoding again. Damaged input and the tests for a used slot are
 * covered too, since data files may hold either.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/formats/map_record.h"
#include "common/formats/place_records.h"
#include "tests/formats/record_builders.h"

TEST(PlaceRecords, KnownBytes) {
  // "OH" at 90 N 1 E: length byte, two characters, zero fill, two Real48.
  uint8_t bytes[kPlaceRecordSize];
  ASSERT_TRUE(EncodePlaceRecord(MakePlace("OH", 90.0, 1.0), bytes));
  // The name field takes 16 bytes, its length byte included, so latitude starts at offset 16 and
  // longitude at 22.
  const uint8_t expected[kPlaceRecordSize] = {2, 'O', 'H', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0x87, 0, 0, 0, 0, 0x34, 0x81, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(bytes, expected, kPlaceRecordSize));

  uint8_t country[kCountryRecordSize];
  EncodeCountryRecord(MakeCountry("OH", "Finland", "18", "15", "ok"), country);
  EXPECT_EQ(2, country[0]);
  EXPECT_EQ(7, country[16]);
  EXPECT_EQ('F', country[17]);
  EXPECT_EQ(2, country[52]);
  EXPECT_EQ('1', country[53]);
  EXPECT_EQ(2, country[64]);
  EXPECT_EQ('5', country[66]);
  EXPECT_EQ(2, country[76]);
  EXPECT_EQ('k', country[78]);
  CountryRecord back;
  DecodeCountryRecord(country, back);
  EXPECT_TRUE(back.CountryName.Equals("Finland"));
  EXPECT_TRUE(back.QsoText.Equals("ok"));
}

TEST(PlaceRecords, LengthBeyondFieldIsCutAndStationTailKept) {
  uint8_t bytes[kStationRecordSize] = {};
  bytes[0] = 200;  // damaged length byte
  for (int i = 1; i < 16; ++i) bytes[i] = static_cast<uint8_t>('A' + i - 1);
  bytes[28] = 0x55;
  StationRecord record;
  DecodeStationRecord(bytes, record);
  EXPECT_EQ(15, record.Name.Length);
  EXPECT_STREQ("ABCDEFGHIJKLMNO", record.Name.c_str());
  EXPECT_EQ(0.0, record.Lat);
  // Left uninitialised, so the 0x55 at offset 28, just behind the longitude, has to come from the
  // record.
  uint8_t again[kStationRecordSize];
  EncodeStationRecord(record, again);
  EXPECT_EQ(0x55, again[28]);
  EXPECT_EQ(15, again[0]);

  // A one-letter station name counts as a free slot, while one letter is enough for a place.
  EXPECT_FALSE(StationSlotUsed(MakeStation("X", 1, 1)));
  EXPECT_TRUE(StationSlotUsed(MakeStation("XY", 1, 1)));
  EXPECT_FALSE(PlaceRecordUsed(MakePlace("", 1, 1)));
  EXPECT_TRUE(PlaceRecordUsed(MakePlace("W", 1, 1)));
  EXPECT_FALSE(CountryRecordUsed(MakeCountry("W", "U", "", "", "")));
}


TEST(MapRecord, DecodesLittleEndianSignedFields) {
  // The low byte comes first: 0x60, 0x02 is 0x0260 = 608, and 0xFE, 0xFF is -2 in two's
  // complement.
  const uint8_t bytes[kMapRecordBytes] = {0x34, 0x12, 24, 0, 0xFE, 0xFF, 0x60, 0x02};
  const MapRecord record = DecodeMapRecord(bytes);
  EXPECT_EQ(0x1234, record.Unused);
  EXPECT_EQ(24, record.Row);
  EXPECT_EQ(-2, record.XStart);
  EXPECT_EQ(608, record.XEnd);
  uint8_t again[kMapRecordBytes];
  EncodeMapRecord(record, again);
  EXPECT_EQ(0, std::memcmp(bytes, again, sizeof bytes));
}

