// Tables that dta cty carries besides its rules, made by
// tools/placedata/make_cty_tables.py and built into dta from
// tools/placedata/cty_call_areas.csv and cty_prefix_calls.csv.
#pragma once

// prefix,entity,city,lat,lon: call areas with a position of their own.
extern const char kCtyCallAreasCsv[];
// prefix,calls: how many calls of a large call list each prefix decides.
extern const char kCtyPrefixCallsCsv[];
