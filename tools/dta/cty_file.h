// The DXCC country file cty.dat as the DX community publishes it: per
// entity a header line of eight colon-ended fields, then its prefixes,
// comma-separated over any number of lines and ended with a semicolon.
#pragma once
#include <optional>
#include <string>
#include <vector>

struct CtyPrefix {
  std::string Call;    // A-Z, 0-9 and '/'
  bool ExactCall;      // "=" before it: a whole call sign, not a prefix
  int CqZone;          // the entity's unless "(n)" overrides it
  int ItuZone;         // the entity's unless "[n]" overrides it
  bool HasPosition;    // "<lat/lon>" given
  double Lat, Lon;     // east-positive, as the data files keep them
};

struct CtyEntity {
  int LineNumber;      // of the header line
  std::string Name;    // folded to code page 437 bytes
  int CqZone, ItuZone;
  double Lat, Lon;     // east-positive
  std::string Primary; // without the "*" of an entity counted only by some contests
  std::vector<CtyPrefix> Prefixes;
};

// Parses the whole file. A malformed file gives no entities and an error
// that names the line ("line 12: ..."). The continent "{..}" and the time
// offset "~..~" of a prefix are read and not kept.
struct CtyParseResult {
  std::vector<CtyEntity> Entities;
  std::string Error;  // empty when the file is sound
};
CtyParseResult ParseCtyFile(const std::string& text);

// A name folded to code page 437: ASCII and the code page's letters stay,
// other accented letters lose their accents, what is left is dropped.
// `text` is UTF-8 when it is valid UTF-8, else Latin-1 (the cty reader
// refuses a name that is not UTF-8 before it gets here).
std::string FoldNameToCp437(const std::string& text);
