// One of the seven data files, any bytes: read as the programs read it,
// every record's values carried on as a target, station or rotator
// setting would carry them, and each record re-encoded to the same values.
// FUZZ_DTA_TYPE names the file (QTH, QRAC, QRAX, QRAU, CALLAND, ANTACTRL,
// KARPISTE).
#include <cmath>
#include <cstring>
#include <string>

#include "common/real48.h"
#include "fuzz/fuzz_support.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_projection.h"
#include "common/formats/map_record.h"
#include "palloke/places/place_files.h"
#include "palloke/program_state.h"
#include "palloke/rotator/rotator_steering.h"
#include "palloke/rotator/antenna_turning.h"
#include "common/formats/rotator_calibration.h"
#include "palloke/rotator/rotator_card.h"
#include "palloke/shell/startup.h"
#include "palloke/shell/startup_dialogs.h"
#include "platform/pc.h"
#include "platform/pc_state.h"
#include "tests/support/headless_fixture.h"

namespace {
const std::string kType = FUZZ_DTA_TYPE;

void StartState() {
  State = ProgramState{};
  SetConstants();
  State.Station = PositionAt(60.17, 24.94);
}

// A decoded real is one a 6-byte real holds, so it must encode back to itself.
void CheckRealRoundTrip(double value) {
  uint8_t bytes[6];
  FUZZ_CHECK(EncodeReal48(value, bytes));
  FUZZ_CHECK(DecodeReal48(bytes) == value);
}

// A position from a file, as the target search passes it on.
void UseAsTarget(double latDeg, double lonDeg) {
  State.Target = PositionAt(latDeg, NormalizeLongitude(lonDeg));
  const GreatCircle circle = ComputeGreatCircle(State.Station, State.Target);
  FUZZ_CHECK(!ResultLineText(circle, State.Target).empty());
  // Placed by the projection in use, as the target X is.
  const GeoPoint point{State.Target.LatRad, State.Target.LonRad};
  if (MapProjectionInUse().Shows(point)) MapProjectionInUse().PixelOf(point);
}

void FuzzPlaceFile(const uint8_t* data, size_t size) {
  WriteFuzzDataFile((kType + ".DTA").c_str(), data, size);
  StartState();
  State.DataFileLetter = static_cast<PlaceFileKind>(kType[3]);
  State.DataFileName.Assign((kType + ".DTA").c_str());
  LoadPlaceFile();
  for (int i = 0; i <= State.PlaceLastIndex; ++i) {
    if (State.PlaceNames[i].Length == 0) continue;
    CheckRealRoundTrip(State.PlaceLats[i]);
    CheckRealRoundTrip(State.PlaceLons[i]);
    UseAsTarget(State.PlaceLats[i], State.PlaceLons[i]);
  }
}

void FuzzStationFile(const uint8_t* data, size_t size) {
  WriteFuzzDataFile("QTH.DTA", data, size);
  StartState();
  std::FILE* file = OpenDataFile("QTH.DTA");
  FUZZ_CHECK(file);
  for (int i = 0; i < 64; ++i) {
    StationRecord record;
    ReadStationRecord(file, i, record);
    uint8_t bytes[kStationRecordSize];
    FUZZ_CHECK(EncodeStationRecord(record, bytes));
    StationRecord again;
    DecodeStationRecord(bytes, again);
    FUZZ_CHECK(again.Name.Length == record.Name.Length &&
               std::memcmp(again.Name.Chars, record.Name.Chars, record.Name.Length) == 0);
    FUZZ_CHECK(again.Lat == record.Lat && again.Lon == record.Lon);
    if (!StationSlotUsed(record)) continue;
    State.Station = PositionAt(record.Lat, NormalizeLongitude(record.Lon));
    UseAsTarget(0, 0);
  }
  std::fclose(file);
}

void FuzzCountryFile(const uint8_t* data, size_t size) {
  WriteFuzzDataFile("CALLAND.DTA", data, size);
  std::FILE* file = OpenDataFile("CALLAND.DTA");
  FUZZ_CHECK(file);
  for (int i = 0; i < 1000; ++i) {
    CountryRecord record;
    ReadCountryRecord(file, i, record);
    uint8_t bytes[kCountryRecordSize];
    EncodeCountryRecord(record, bytes);
    CountryRecord again;
    DecodeCountryRecord(bytes, again);
    FUZZ_CHECK(std::string(again.CountryName.c_str()) == record.CountryName.c_str());
    FUZZ_CHECK(std::string(again.Prefix.c_str()) == record.Prefix.c_str());
    FUZZ_CHECK(std::string(again.QsoText.c_str()) == record.QsoText.c_str());
  }
  std::fclose(file);
}

void FuzzCalibration(const uint8_t* data, size_t size) {
  if (size < kCalibrationRecordSize) return;  // the program stops with the missing-file message
  WriteFuzzDataFile("ANTACTRL.DTA", data, size);
  ResetHeadlessPc();
  StartState();
  LoadRotatorCalibration();  // the first record; anything after it is not read
  const RotatorCalibrationRecord direct = DecodeCalibrationRecord(data);
  FUZZ_CHECK(direct.CalStartValue == Steering.Calibration.CalStartValue);
  uint8_t bytes[kCalibrationRecordSize];
  FUZZ_CHECK(EncodeCalibrationRecord(Steering.Calibration, bytes));
  const RotatorCalibrationRecord again = DecodeCalibrationRecord(bytes);
  const RotatorCalibrationRecord& read = Steering.Calibration;
  FUZZ_CHECK(again.CalReserved1 == read.CalReserved1 && again.CalStartValue == read.CalStartValue &&
             again.CalEndValue == read.CalEndValue && again.CalValuePerDegree == read.CalValuePerDegree &&
             again.CalStartBearing == read.CalStartBearing && again.CalReserved2 == read.CalReserved2 &&
             again.CalEndMargin == read.CalEndMargin);
  for (double bearing = 0; bearing < 360; bearing += 22.5) {
    // As the turn sends it: clamped into 16 bits before the cut.
    const double value = std::fmax(-32768.0, std::fmin(32767.0, std::round(CardValueForBearing(read, bearing))));
    FUZZ_CHECK(value >= -32768 && value <= 32767);
    (void)static_cast<int16_t>(value);
  }
}

void FuzzMapFile(const uint8_t* data, size_t size) {
  WriteFuzzDataFile("KARPISTE.DTA", data, size);
  ResetHeadlessPc();
  StartState();
  State.VersionDate.Assign("03.11.93");
  Pc.DetectedAdapter = size > 0 && (data[0] & 1) ? Adapter::Ega : Adapter::Vga;
  QueueKeys("x");
  DetectAdapter();
  ClrScr();
  State.MapColour = 10;
  LoadAndDrawMap();
  FUZZ_CHECK(State.MapSegmentCount >= 0 && State.MapSegmentCount <= kMapRunLimit);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (kType == "QTH") FuzzStationFile(data, size);
  else if (kType == "CALLAND") FuzzCountryFile(data, size);
  else if (kType == "ANTACTRL") FuzzCalibration(data, size);
  else if (kType == "KARPISTE") FuzzMapFile(data, size);
  else FuzzPlaceFile(data, size);
  return 0;
}
