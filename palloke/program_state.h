// The global record of PALLOKE. Every subsystem keeps its fields here, in
// its own section; every field is zero, false or empty at start, and
// several flags rely on that. Angles are degrees unless the name says Rad.
#pragma once
#include <cstdint>

#include "common/short_string.h"

struct ProgramState {
  // ---------------------------------------------------------------- shell
  ShortString<1> StartOption;       // first character of the parameter; "r" kept as "R"
  ShortString<8> VersionDate;       // "03.11.93", on the title screen and the map title
  ShortString<12> MissingFileName;  // file named by MissingFileExit
  ShortString<80> MissingFileAdvice;  // what to run instead, after "Käytä ohjelmaa "
  ShortString<79> PromptBuffer;     // fixed and composed prompt lines, cut to 79
  int16_t PromptRow1;               // screen rows of the three prompt lines:
  int16_t PromptRow2;               //   10, 12, 14 on the text screen,
  int16_t PromptRow3;               //   1, 2, 3 once the map is drawn
  // Main loop (one pass per target).
  bool RealTimeMode;                // real-time computation chosen
  bool SunEventsMode;               // sunrise/noon/sunset printout chosen
  bool SteppedMode;                 // stepped computation chosen
  ShortString<1> TargetSource;      // "E" not chosen, "P" country name, "N" name/call group, "L" locator
  ShortString<1> DataFileLetter;    // place file wanted: "C", "X" or "U"
  ShortString<1> LoadedFileLetter;  // place file now in memory; empty at start
  ShortString<12> DataFileName;     // "QRA" + letter + ".DTA"
  int16_t DxccListChosen;           // 1 when the DXCC list was chosen for this target
  double StepDays;                  // step of the stepped computation, days
  double EndDayCount;               // last DayCount of the stepped computation
  bool PickOnMap;                   // target picked with the map cursor
  // Constants set once at start.
  double HalfPi;                    // pi/2
  double TwoPi;                     // 2 pi
  double DegreesPerRadian;          // 180/pi
  double Ln10;                      // natural logarithm of 10
  double SweepStep;                 // 2 pi / 250, radians
  double SweepStart;                // SweepStep / 2
  double SweepEnd;                  // pi - SweepStart / 2
  double MeridianX;                 // screen column of longitude 0
  double PixelsPerRadianX;          // DegreesPerRadian * 1.6
  double MapLatLimit;               // 75 degrees in radians
  double PixelsPerRadianY;          // MapRowScale * DegreesPerRadian
  // Start-up dialogs.
  int16_t GraphDriver;              // adapter number from DetectGraph
  int16_t GraphMode;                // mode number from DetectGraph
  int16_t MapLayout;                // 0 none, 1 tall (VGA/EGA), 2 CGA, 3 short (EGA with "L")
  int16_t MapRowScale;              // screen rows per degree of latitude
  int16_t MapRowOffset;             // 20 in layout 3, else 0
  double EquatorY;                  // screen row of the equator
  int16_t MapColour;                // colour number of the map, default 10
  int16_t UtcOffsetHours;           // local time minus UTC, whole hours

  // ------------------------------------------------------------------ sun


  // -------------------------------------------------------------- geodesy


  // --------------------------------------------------------------- places
  // The place file loaded last (QRAC, QRAX or QRAU), for the searches.
  ShortString<13> PlaceNames[856];  // first 13 characters of each record's name; empty for an empty record
  double PlaceLats[856];            // record latitudes, degrees north; kept only for used records
  double PlaceLons[856];            // record longitudes, degrees east; kept only for used records
  int16_t PlaceLastIndex;           // highest record index read: 855 for QRAC, 250 for QRAX and QRAU
  // Station selection.
  ShortString<18> StationName;      // name of the chosen QTH.DTA record; empty for locator or coordinates
  int16_t StationSource;            // 0..5 QTH.DTA record, 9 locator, 10 coordinates
  // Target selection and searches.
  ShortString<13> TargetName;       // place name, prefix, "Valinta", "Osoitettu" or empty
  int16_t ChosenRecordIndex;        // 0-based record chosen in the last search; 0 after locator/coordinates
  ShortString<13> SearchText;       // the search key as typed, blanks and Enter removed
  int16_t SearchAbandoned;          // 1 when the user declined a new search after a failed one
  int16_t TargetRecordIndex;        // 0-based record of the current target; -1 when none
  // Country data of the target.
  ShortString<80> CountryLine;      // country name + " ITU: " + zone + " CQ: " + zone
  ShortString<20> QsoNote;          // " QSO " + note, or empty
  int16_t PlaceFound;               // 1 when the chosen country's prefix has a position in the place table

  // ------------------------------------------------------------------ map


  // -------------------------------------------------------------- rotator


  // ------------------------------------------------------------- (end)
};

extern ProgramState State;
