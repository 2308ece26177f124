/*
 * Turns fixed-size binary records of the data files into rows of CSV text fields and back. A
 * lookup by type or file name yields an entry of kFormats, whose two function pointers do the
 * work: one decodes a record and renders its numbers and CP437 texts as UTF-8, the other parses
 * the fields into a zeroed record and encodes it only when all of them are good. Parsing stops at
 * the first bad field and leaves the reason for the caller. Nothing is shared between calls but
 * the constant table.
 */
#include "tools/dta/formats.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/cp437.h"
#include "common/fill_in.h"
#include "common/formats/map_record.h"
#include "common/formats/place_records.h"
#include "common/formats/rotator_calibration.h"
#include "common/real48.h"
#include "common/short_string.h"
#include "common/translation.h"

namespace {

// A number in plain decimals ("90", "0.00001"), never in exponent form,
// from the digits and exponent of printf's %e text.
std::string PlainDecimal(const char* exponentText) {
  std::string text = exponentText;
  const size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string sign, digits;
  // Keeps the digits before the e and drops the decimal point: "6.017e+01" gives "6017" with
  // exponent 1, so point is 2 and the result is "60.17".
  for (size_t i = 0; i < e; ++i) {
    if (text[i] == '-') sign = "-";
    if (std::isdigit(static_cast<unsigned char>(text[i]))) digits += text[i];
  }
  const int point = exponent + 1;  // digits before the decimal point
  // For "1e-05" point is -4, so four zeros go between "0." and the 1: 0.00001.
  if (point <= 0) return sign + "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  // All digits lie before the decimal point, so zeros fill the gap: "9e+01" has one digit and
  // point 2, giving "90".
  if (static_cast<size_t>(point) >= digits.size())
    return sign + digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  return sign + digits.substr(0, static_cast<size_t>(point)) + "." +
         digits.substr(static_cast<size_t>(point));
}

// The shortest decimal text that the file's 6-byte real stores as the same
// bytes, so a shown file is made again unchanged: 60.17, not 60.1699999999837.
std::string RealText(double value) {
  uint8_t stored[kReal48Size];
  EncodeReal48(value, stored);
  char text[40];
  // Tries one significant digit more each round and stops at the first text that encodes to the
  // same six bytes. 17 digits are enough to give back any double exactly, so the last round
  // matches at the latest.
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    uint8_t again[kReal48Size];
    EncodeReal48(std::strtod(text, nullptr), again);
    if (std::memcmp(stored, again, kReal48Size) == 0) break;
  }
  return PlainDecimal(text);
}

// The text is cut by its stored length, not at a zero byte.
template <int N>
std::string TextField(const ShortString<N>& text) {
  return Cp437ToUtf8(std::string(text.Chars, text.Length));
}

// Converts one character at a time and changes out only when the whole text is accepted. The
// column name serves just the error message.
template <int N>
bool ReadText(const std::string& utf8, const char* column, ShortString<N>& out, std::string& reason) {
  std::string cp437;
  for (size_t pos = 0; pos < utf8.size();) {
    const char32_t c = NextUtf8(utf8, pos);
    // U+007F is passed on as its own code, so that the check below refuses it as a control
    // character.
    const int code = c == 0x7F ? 0x7F : UnicodeToCp437(c);
    if (code < 0 || c == 0xFFFD) {
      reason = FillIn(TrUtf8("%s: a character that code page 437 does not have"), {column});
      return false;
    }
    // A control code in a name would act on the screen when shown, and
    // the glyphs CP437 draws for those bytes cannot be told from them.
    if (code < 32 || code == 127) {
      reason = FillIn(TrUtf8("%s: a control character (code %s) is not allowed"), {column, std::to_string(code)});
      return false;
    }
    cp437 += static_cast<char>(code);
  }
  // The limit counts CP437 bytes, one per character, so an "ä" that takes two bytes in UTF-8 uses
  // up one place.
  if (cp437.size() > static_cast<size_t>(N)) {
    reason = FillIn(TrUtf8("%s: longer than %s characters"), {column, std::to_string(N)});
    return false;
  }
  out.Assign(cp437.c_str(), cp437.size());
  return true;
}

// Accepts spaces around the number but nothing else after it: " 60.2 " passes, "60.2N" and an
// empty field do not. The value may already be overwritten when this returns false.
bool ReadNumber(const std::string& text, const char* column, double& value, std::string& reason) {
  const char* start = text.c_str();
  while (*start == ' ') ++start;
  char* end = nullptr;
  value = std::strtod(start, &end);
  while (end && *end == ' ') ++end;
  // strtod also reads "inf" and "nan", which the isfinite test turns away.
  if (*start == '\0' || !end || *end != '\0' || !std::isfinite(value)) {
    reason = FillIn(TrUtf8("%s: not a number: \"%s\""), {column, text});
    return false;
  }
  // The encoded bytes are thrown away; only the range verdict counts. This way an overlarge number
  // is reported with its column name instead of failing later in the record encoder.
  uint8_t probe[kReal48Size];
  if (!EncodeReal48(value, probe)) {
    reason = FillIn(TrUtf8("%s: beyond the range of the file's reals"), {column});
    return false;
  }
  return true;
}

bool ReadInt16(const std::string& text, const char* column, int16_t& value, std::string& reason) {
  double number = 0;
  if (!ReadNumber(text, column, number, reason)) return false;
  // The range must be tested before the cast, because converting a double that does not fit in an
  // int16_t is undefined. "12.0" passes as 12, while 12.5 and 32768 are refused.
  if (number != std::floor(number) || number < -32768 || number > 32767) {
    reason = FillIn(TrUtf8("%s: not a whole number from -32768 to 32767"), {column});
    return false;
  }
  value = static_cast<int16_t>(number);
  return true;
}

// ------------------------------------------------------------- QTH.DTA

std::vector<std::string> ShowStation(const uint8_t* bytes) {
  StationRecord record;
  DecodeStationRecord(bytes, record);
  char hex[13];
  // Each step writes two digits and a terminating zero, which the next step overwrites; the last
  // zero lands in hex[12].
  for (int i = 0; i < 6; ++i) std::snprintf(hex + 2 * i, 3, "%02X", record.Unused[i]);
  return {TextField(record.Name), RealText(record.Lat), RealText(record.Lon), hex};
}

// Indexes the fields without checking their number, so the caller must pass as many as the format
// has columns. The same holds for the other Make functions below.
bool MakeStation(const std::vector<std::string>& f, uint8_t* bytes, std::string& reason) {
  StationRecord record{};
  if (!ReadText(f[0], "name", record.Name, reason) || !ReadNumber(f[1], "lat", record.Lat, reason) ||
      !ReadNumber(f[2], "lon", record.Lon, reason))
    return false;
  const std::string& hex = f[3];
  // An empty field leaves the six unused bytes at zero, so a new station needs no value here.
  if (!hex.empty()) {
    // The length is settled first, so the loop never indexes past the end, and the conversion
    // below meets only pairs of hexadecimal digits.
    bool good = hex.size() == 12;
    for (size_t i = 0; good && i < 12; ++i) good = std::isxdigit(static_cast<unsigned char>(hex[i]));
    if (!good) {
      reason = TrUtf8("unused: 12 hexadecimal digits or nothing");
      return false;
    }
    for (int i = 0; i < 6; ++i)
      record.Unused[i] = static_cast<uint8_t>(std::strtoul(hex.substr(2 * i, 2).c_str(), nullptr, 16));
  }
  EncodeStationRecord(record, bytes);
  return true;
}

// ------------------------------------------- QRAC.DTA, QRAX.DTA, QRAU.DTA

std::vector<std::string> ShowPlace(const uint8_t* bytes) {
  PlaceRecord record;
  DecodePlaceRecord(bytes, record);
  return {TextField(record.Name), RealText(record.Lat), RealText(record.Lon)};
}

// Serves the three place formats, which differ only in name and record limit.
bool MakePlace(const std::vector<std::string>& f, uint8_t* bytes, std::string& reason) {
  PlaceRecord record{};
  if (!ReadText(f[0], "name", record.Name, reason) || !ReadNumber(f[1], "lat", record.Lat, reason) ||
      !ReadNumber(f[2], "lon", record.Lon, reason))
    return false;
  EncodePlaceRecord(record, bytes);
  return true;
}

// ---------------------------------------------------------- CALLAND.DTA

std::vector<std::string> ShowCountry(const uint8_t* bytes) {
  // The zones are text in the record, not numbers, so something like "05" keeps its leading zero
  // in both directions.
  CountryRecord record;
  DecodeCountryRecord(bytes, record);
  return {TextField(record.Prefix), TextField(record.CountryName), TextField(record.ItuZone),
          TextField(record.CqZone), TextField(record.QsoText)};
}

bool MakeCountry(const std::vector<std::string>& f, uint8_t* bytes, std::string& reason) {
  CountryRecord record{};
  if (!ReadText(f[0], "prefix", record.Prefix, reason) ||
      !ReadText(f[1], "country", record.CountryName, reason) ||
      !ReadText(f[2], "itu", record.ItuZone, reason) || !ReadText(f[3], "cq", record.CqZone, reason) ||
      !ReadText(f[4], "qso", record.QsoText, reason))
    return false;
  EncodeCountryRecord(record, bytes);
  return true;
}

// --------------------------------------------------------- ANTACTRL.DTA

std::vector<std::string> ShowCalibration(const uint8_t* bytes) {
  // The two reserved values are shown and read back like the others, so that a file survives a
  // round trip through CSV.
  const RotatorCalibrationRecord r = DecodeCalibrationRecord(bytes);
  return {std::to_string(r.CalReserved1), RealText(r.CalStartValue), RealText(r.CalEndValue),
          RealText(r.CalValuePerDegree), RealText(r.CalStartBearing), RealText(r.CalReserved2),
          RealText(r.CalEndMargin)};
}

bool MakeCalibration(const std::vector<std::string>& f, uint8_t* bytes, std::string& reason) {
  RotatorCalibrationRecord r{};
  if (!ReadInt16(f[0], "reserved1", r.CalReserved1, reason) ||
      !ReadNumber(f[1], "start_value", r.CalStartValue, reason) ||
      !ReadNumber(f[2], "end_value", r.CalEndValue, reason) ||
      !ReadNumber(f[3], "value_per_degree", r.CalValuePerDegree, reason) ||
      !ReadNumber(f[4], "start_bearing", r.CalStartBearing, reason) ||
      !ReadNumber(f[5], "reserved2", r.CalReserved2, reason) ||
      !ReadNumber(f[6], "end_margin", r.CalEndMargin, reason))
    return false;
  EncodeCalibrationRecord(r, bytes);
  return true;
}

// --------------------------------------------------------- KARPISTE.DTA

std::vector<std::string> ShowMapRun(const uint8_t* bytes) {
  const MapRecord r = DecodeMapRecord(bytes);
  return {std::to_string(r.Unused), std::to_string(r.Row), std::to_string(r.XStart),
          std::to_string(r.XEnd)};
}

bool MakeMapRun(const std::vector<std::string>& f, uint8_t* bytes, std::string& reason) {
  // The four numbers are held to the 16-bit range only; their relation to each other is not
  // examined.
  MapRecord r{};
  if (!ReadInt16(f[0], "unused", r.Unused, reason) || !ReadInt16(f[1], "row", r.Row, reason) ||
      !ReadInt16(f[2], "x_start", r.XStart, reason) || !ReadInt16(f[3], "x_end", r.XEnd, reason))
    return false;
  EncodeMapRecord(r, bytes);
  return true;
}

// The column order must match both the order in which Show returns its fields and the indexes that
// Make uses. Type must be in capitals, since FindDtaFormat compares it with a capitalised name. An
// entry added here is also found by the lookup and listed in the usage text.
const DtaFormat kFormats[] = {
    {"QTH", kStationRecordSize, 6, {"name", "lat", "lon", "unused"}, ShowStation, MakeStation},
    {"QRAC", kPlaceRecordSize, 856, {"name", "lat", "lon"}, ShowPlace, MakePlace},
    {"QRAX", kPlaceRecordSize, 251, {"name", "lat", "lon"}, ShowPlace, MakePlace},
    {"QRAU", kPlaceRecordSize, 251, {"name", "lat", "lon"}, ShowPlace, MakePlace},
    {"CALLAND", kCountryRecordSize, 856, {"prefix", "country", "itu", "cq", "qso"}, ShowCountry,
     MakeCountry},
    {"ANTACTRL", kCalibrationRecordSize, 0,
     {"reserved1", "start_value", "end_value", "value_per_degree", "start_bearing", "reserved2",
      "end_margin"},
     ShowCalibration, MakeCalibration},
    {"KARPISTE", kMapRecordBytes, 0, {"unused", "row", "x_start", "x_end"}, ShowMapRun, MakeMapRun},
};

}  // namespace

// Strips the folder, capitalises and then drops the extension, in that order, so "data/qrac.dta"
// becomes "QRAC.DTA" and then "QRAC". The pointer returned leads into the constant table and must
// not be freed.
const DtaFormat* FindDtaFormat(const std::string& typeOrPath) {
  std::string name = typeOrPath;
  const size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // With a size of exactly four the name is just ".DTA" and stays as it is, so it matches no type.
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".DTA") == 0) name.resize(name.size() - 4);
  for (const DtaFormat& format : kFormats)
    if (name == format.Type) return &format;
  return nullptr;
}

std::string DtaTypeList() {
  std::string list;
  // The list is empty only before the first type, so spaces stand between names and not at the
  // ends.
  for (const DtaFormat& format : kFormats) list += std::string(list.empty() ? "" : " ") + format.Type;
  return list;
}
