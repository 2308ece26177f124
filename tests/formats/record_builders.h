// Records built from UTF-8 texts, for tests that write small data files.
#pragma once
#include "common/formats/place_records.h"

PlaceRecord MakePlace(const char* name, double lat, double lon);
StationRecord MakeStation(const char* name, double lat, double lon);
CountryRecord MakeCountry(const char* prefix, const char* name, const char* itu,
                          const char* cq, const char* qso);
