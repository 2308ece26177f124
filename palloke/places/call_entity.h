// The DXCC entity of a call sign: the longest prefix of the DXCC list
// (QRAC.DTA) that the call begins with, with its position, and its country
// record (CALLAND.DTA: name and zones). For a DX whose grid is not known.
#pragma once
#include <string>

#include "common/formats/place_records.h"

struct CallEntity {
  bool Found = false;  // a prefix of the list matched
  std::string Prefix;  // the prefix that matched (CP437)
  double LatDeg = 0;   // the entity's position in the list
  double LonDeg = 0;
  bool HasCountry = false;  // CALLAND.DTA holds the prefix
  CountryRecord Country{};
};

// The part of a call that tells its entity: the call itself, or of a call
// with '/' the shorter part once suffixes such as /P, /M, /MM, /QRP and a
// call-area digit are taken off ("PJ4/K1ABC" gives PJ4, "OH2XYZ/P" OH2XYZ).
std::string PrefixPartOfCall(const std::string& call);
// Reads the two files (a missing or short file simply finds less).
CallEntity EntityOfCall(const std::string& call);
