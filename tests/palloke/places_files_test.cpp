/*
 * Checks how data files fill the place table, how single records are read by index, and how the
 * decoders treat arbitrary bytes. A loading test writes a file into a fresh folder, selects it
 * with ChooseFile and calls LoadPlaceFile, which fills the place arrays in State. Those arrays
 * outlast a load, so what one file leaves behind is part of what the next load is checked against.
 * A missing file ends the program, so that case runs in a child process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "palloke/places/place_files.h"
#include "palloke/program_state.h"
#include "palloke/dialog/fatal_exit.h"
#include "tests/palloke/places_test_files.h"
#include "tests/support/headless_fixture.h"

namespace {

// Sets the kind and the file name together, so they cannot disagree: "X" gives the kind 'X' and
// QRAX.DTA.
void ChooseFile(const char* letter) {
  State.DataFileLetter = static_cast<PlaceFileKind>(letter[0]);
  State.DataFileName.Assign((std::string("QRA") + letter + ".DTA").c_str());
}

}  // namespace

TEST(LoadPlaceFile, FullFileFillsTableCutsNamesAndKeepsEmptyEntriesUntouched) {
  ResetHeadlessPc();
  UseFreshDataFolder();
  std::vector<PlaceRecord> dxcc(856);
  // Each position follows from its index, so a shifted record shows: entry 855 has longitude -85.5
  // and entry 7 latitude 0.7.
  for (int i = 0; i < 856; ++i) dxcc[i] = MakePlace(("C" + std::to_string(i)).c_str(), i * 0.1, -i * 0.1);
  WriteDataFile("QRAC.DTA", PlaceFileBytes(dxcc));
  std::vector<PlaceRecord> towns(251);
  for (int i = 0; i < 251; ++i) towns[i] = MakePlace(("Town" + std::to_string(i)).c_str(), 50, i);
  // Fifteen characters fit the file's record, but the table keeps thirteen, so "15" is cut off.
  towns[3] = MakePlace("Fifteen_chars15", 61.5, 23.75);
  // The 99s must not reach the table: a record without a name clears the name only.
  towns[7] = MakePlace("", 99, 99);
  WriteDataFile("QRAX.DTA", PlaceFileBytes(towns));

  ChooseFile("C");
  LoadPlaceFile();
  EXPECT_EQ(855, State.PlaceLastIndex);
  EXPECT_TRUE(State.PlaceNames[855].Equals("C855"));
  EXPECT_NEAR(-85.5, State.PlaceLons[855], 1e-9);

  ChooseFile("X");
  LoadPlaceFile();
  EXPECT_EQ(250, State.PlaceLastIndex);
  EXPECT_TRUE(State.PlaceNames[3].Equals("Fifteen_chars")) << State.PlaceNames[3].c_str();
  EXPECT_NEAR(61.5, State.PlaceLats[3], 1e-9);
  EXPECT_NEAR(23.75, State.PlaceLons[3], 1e-9);
  // The empty record: name empty, position as the earlier file left it.
  EXPECT_TRUE(State.PlaceNames[7].Empty());
  EXPECT_NEAR(0.7, State.PlaceLats[7], 1e-9);
  EXPECT_TRUE(State.PlaceNames[250].Equals("Town250"));
  // Beyond the last index the DXCC list stays, unsearched.
  EXPECT_TRUE(State.PlaceNames[251].Equals("C251"));

  ChooseFile("C");
  LoadPlaceFile();
  EXPECT_TRUE(State.PlaceNames[3].Equals("C3"));
  EXPECT_NEAR(0.7, State.PlaceLats[7], 1e-9);
}

TEST(LoadPlaceFile, ShortFileGivesEmptyRecordsAndAPartialRecordIsMissing) {
  ResetHeadlessPc();
  UseFreshDataFolder();
  std::vector<uint8_t> bytes = PlaceFileBytes({MakePlace("UA1A", 59.9, 30.3), MakePlace("UA3A", 55.7, 37.6)});
  // The cut record still has bytes in the file, but only a whole record counts, so entry 1 must
  // come out empty.
  bytes.resize(bytes.size() - 5);  // the second record is cut short
  WriteDataFile("QRAU.DTA", bytes);
  // Marks every entry, so the checks can tell one the loader emptied from one it left alone. Entry
  // 251 lies beyond this file's last index and stays "old".
  for (int i = 0; i < 856; ++i) State.PlaceNames[i].Assign("old");
  ChooseFile("U");
  LoadPlaceFile();
  EXPECT_TRUE(State.PlaceNames[0].Equals("UA1A"));
  EXPECT_NEAR(30.3, State.PlaceLons[0], 1e-9);
  for (int i = 1; i <= 250; ++i) EXPECT_TRUE(State.PlaceNames[i].Empty()) << i;
  EXPECT_TRUE(State.PlaceNames[251].Equals("old"));

  // A file of no bytes is still a file: the load finishes with all 856 names empty and does not
  // end the program.
  WriteDataFile("QRAC.DTA", {});
  ChooseFile("C");
  LoadPlaceFile();
  for (int i = 0; i <= 855; ++i) EXPECT_TRUE(State.PlaceNames[i].Empty()) << i;
}

TEST(ReadRecords, RecordsPastTheEndReadEmpty) {
  UseFreshDataFolder();
  WriteDataFile("CALLAND.DTA", CountryFileBytes({MakeCountry("OH", "Finland", "18", "15", "")}));
  std::FILE* file = OpenDataFile("CALLAND.DTA");
  ASSERT_NE(nullptr, file);
  CountryRecord record;
  ReadCountryRecord(file, 0, record);
  EXPECT_TRUE(CountryRecordUsed(record));
  // The same record is used again, so the read past the end must also wipe the "OH" left by the
  // first.
  ReadCountryRecord(file, 1, record);
  EXPECT_FALSE(CountryRecordUsed(record));
  EXPECT_TRUE(record.Prefix.Empty());
  ReadCountryRecord(file, 855, record);
  EXPECT_FALSE(CountryRecordUsed(record));
  std::fclose(file);
  EXPECT_EQ(nullptr, OpenDataFile("NOFILE.DTA"));
}

namespace {
// Runs in the child of a death test at its exit: shows what the screen held.
void PrintMessageRows() {
  // A death test matches its pattern against the child's stderr, so the screen has to be printed
  // there. Row 14 and the attribute are not matched; they help to explain a failure.
  std::fprintf(stderr, "row12=[%s] row14=[%s] attr=%d\n", RowText(12).c_str(), RowText(14).c_str(),
               AttributeAt(10, 12));
}
}  // namespace

TEST(LoadPlaceFileDeathTest, MissingFileEndsWithItsMessage) {
  // In this style the child starts the test program afresh, so each block below does its own
  // set-up.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The loader itself ends the program, so nothing after the call would run; the exit handler
  // prints the screen instead. In the pattern " +" takes up the blanks that fill the row.
  EXPECT_EXIT(
      {
        ResetHeadlessPc();
        UseFreshDataFolder();
        std::atexit(PrintMessageRows);
        ChooseFile("X");
        LoadPlaceFile();
      },
      testing::ExitedWithCode(0), "row12=\\[         Tiedosto QRAX.DTA puuttuu +\\]");
  EXPECT_EXIT(
      {
        ResetHeadlessPc();
        UseFreshDataFolder();
        std::atexit(PrintMessageRows);
        PlaceFileMissingExit("CALLAND.DTA");
      },
      testing::ExitedWithCode(0), "row12=\\[         Tiedosto CALLAND.DTA puuttuu +\\]");
}

TEST(PlaceRecords, AnyBytesDecodeWithinTheFields) {
  // A fixed seed gives the same bytes on every run, so a failing round can be repeated.
  uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The top byte is used because the low bits of such a generator repeat after short periods.
    return static_cast<uint8_t>(seed >> 24);
  };
  for (int round = 0; round < 2000; ++round) {
    // One buffer of a country record's size serves all three decoders, so neither of the other
    // records may need more bytes than this.
    uint8_t bytes[kCountryRecordSize];
    for (uint8_t& b : bytes) b = next();
    StationRecord station;
    PlaceRecord place;
    CountryRecord country;
    DecodeStationRecord(bytes, station);
    DecodePlaceRecord(bytes, place);
    DecodeCountryRecord(bytes, country);
    ASSERT_LE(station.Name.Length, 15);
    ASSERT_LE(place.Name.Length, 15);
    ASSERT_LE(country.CountryName.Length, 35);
    ASSERT_LE(country.ItuZone.Length, 11);
    ASSERT_LE(country.QsoText.Length, 8);
    // The terminator must stand right at the decoded length, or reading the text as a C string
    // would run on past it.
    ASSERT_EQ('\0', country.QsoText.Chars[country.QsoText.Length]);
  }
}
