/*
 * Builds zeroed records and fills them in, converting the names from UTF-8 to code page 437.
 */
#include "tests/formats/record_builders.h"

#include "common/cp437.h"

PlaceRecord MakePlace(const char* name, double lat, double lon) {
  PlaceRecord record{};
  record.Name.Assign(Cp437(name).c_str());
  record.Lat = lat;
  record.Lon = lon;
  return record;
}

StationRecord MakeStation(const char* name, double lat, double lon) {
  StationRecord record{};
  record.Name.Assign(Cp437(name).c_str());
  record.Lat = lat;
  record.Lon = lon;
  return record;
}

CountryRecord MakeCountry(const char* prefix, const char* name, const char* itu,
                          const char* cq, const char* qso) {
  CountryRecord record{};
  // Prefix, zones and QSO text are assigned unconverted, so callers have to pass plain ASCII here,
  // unlike for the name.
  record.Prefix.Assign(prefix);
  record.CountryName.Assign(Cp437(name).c_str());
  record.ItuZone.Assign(itu);
  record.CqZone.Assign(cq);
  record.QsoText.Assign(qso);
  return record;
}
