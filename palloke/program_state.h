// The global record of PALLOKE: what the screens share, in one section per
// subsystem that writes it; each group says who writes it and who reads it.
// What one subsystem uses alone lives in it (sun/sun_pass.h, file-local
// records). Every field is zero, false or empty at start, and several flags
// rely on that. Angles are degrees unless the name says Rad.
#pragma once
#include <cstdint>

#include "common/short_string.h"
#include "common/formats/map_record.h"
#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/bearing.h"

// Which map the map screen shows; the user switches with the key A.
enum class MapViewKind : int16_t {
  kWorld = 0,      // the world map, longitude and latitude to scale
  kAzimuthal = 1,  // the azimuthal equidistant map centred on the station
};

// Where the target of this pass comes from.
enum class TargetSourceKind : char {
  kNotChosen = 'E',    // the data-source menu has not decided yet
  kCountryName = 'P',  // country-name search in the DXCC list
  kNameSearch = 'N',   // prefix, place-name or call-group search in a place file
  kPosition = 'L',     // typed locator or coordinates
  kFollow = 'W',       // the DX that WSJT-X or JTDX works (the follow screen)
};

// The place files, by the letter of their name (QRA + letter + .DTA).
enum class PlaceFileKind : char {
  kNone = 0,           // no place file loaded yet
  kDxccList = 'C',     // DXCC prefixes and countries, 856 records
  kPlaceNames = 'X',   // places in the USA, Canada and the CIS, 251 records
  kCallGroups = 'U',   // call groups of the CIS, 251 records
};

// The start options, the first character of the program's parameter.
constexpr char kGridOption[] = "R";      // the latitude-longitude grid on the tall map; no hint screen
constexpr char kShortMapOption[] = "L";  // the short map on EGA
constexpr char kGridHelpOption[] = "?";  // the help on the grid option, then the end

// StationSource beyond the QTH.DTA record numbers 0..5.
constexpr int16_t kStationFromLocator = 9;
constexpr int16_t kStationFromCoordinates = 10;

// Capacities of the tables below.
constexpr int kPlaceRecordCount = 856;      // records of QRAC.DTA and CALLAND.DTA, the longest files
constexpr int kShortPlaceFileLastIndex = 250;  // last record of QRAX.DTA and QRAU.DTA

struct ProgramState {
  // ---------------------------------------------------------------- shell
  // Written by shell/startup; read by the title screens and map/ (the grid).
  ShortString<1> StartOption;       // first character of the parameter ("r" kept as "R"); see kGridOption
  ShortString<8> VersionDate;       // "03.11.93", on the title screen and the map title
  // Written by whoever misses a file (places/, rotator/); read by dialog/fatal_exit.
  ShortString<12> MissingFileName;  // file named by MissingFileExit
  ShortString<80> MissingFileAdvice;  // what to run instead, after "Käytä ohjelmaa "
  // Written by shell/startup (text screen) and map/map_markers (map drawn);
  // read by every screen that asks on the prompt rows.
  int16_t PromptRow1;               // screen rows of the three prompt lines:
  int16_t PromptRow2;               //   10, 12, 14 on the text screen,
  int16_t PromptRow3;               //   1, 2, 3 once the map is drawn
  // Main loop (one pass per target): written by shell/main_loop; read by
  // map/ (the cursor) and sun/ (the displays).
  bool PickOnMap;                   // target picked with the map cursor
  // Constants set once at start by shell/startup; read by geodesy/, map/, sun/.
  double HalfPi;                    // pi/2
  double TwoPi;                     // 2 pi
  double DegreesPerRadian;          // 180/pi
  double Ln10;                      // natural logarithm of 10
  double SweepStep;                 // 2 pi / 250, radians
  double SweepStart;                // SweepStep / 2
  double SweepEnd;                  // pi - SweepStart / 2
  // Start-up dialogs: written by shell/startup_dialogs; read by map/ and,
  // for the clock offset, sun/clock.
  int16_t GraphDriver;              // adapter number from DetectGraph
  int16_t GraphMode;                // mode number from DetectGraph
  int16_t MapColour;                // colour number of the map, default 10
  int16_t UtcOffsetMinutes;         // local time minus UTC, minutes (India +330)

  // ------------------------------------------------------------------ sun
  // The time function of this pass: written by sun/time_functions (SteppedMode
  // cleared by shell/main_loop for a new target); read by shell/main_loop,
  // which runs the display chosen, and sun/.
  bool RealTimeMode;  // real-time computation chosen
  bool SteppedMode;   // stepped computation chosen
  // Computation date and time (UT), moved on as a computation runs: written
  // by sun/calendar, sun/clock and the sun's computations; read by sun/ and
  // the tools and tests that set an instant.
  double CalcYear;                  // year of the computation date
  int16_t CalcMonth;                // month 1..12
  double CalcDay;                   // day of month (whole in practice)
  int16_t LeapYearFlag;             // 1 when CalcYear is a leap year, else 0
  double DayNumber;                 // whole-day count of the computation date (day of year, not reset at a new year)
  double BaseDayNumber;             // day count of the entered reference date
  double DayCount;                  // computation instant: day count plus UT fraction of the day
  int16_t PreviousDayFlag;          // 1 while stepped back one day from the reference date
  double UtHour;                    // whole hours of the instant, UT
  double UtMinute;                  // whole minutes of the instant, UT
  double TimeHhmm;                  // 100 * UtHour + UtMinute, e.g. 630 for 06:30
  // Entered values: written by sun/time_entry; read by sun/time_functions
  // and the event times.
  int16_t EnteredMonth;             // month as typed
  double EnteredDay;                // day of month as typed
  double EnteredDayCount;           // typed date as day of year (+ hour/24 + minute/1440 for a start time)
  double EventYear;                 // year of the sunrise/noon/sunset date
  int16_t EventMonth;               // month of that date
  double EventDay;                  // day of month of that date
  double EventDayNumber;            // whole day of year of that date
  // Clock reading (real-time mode): written by sun/clock; read by the
  // real-time display.
  uint16_t ClockSecond;             // seconds of the last clock reading
  double UtDecimalHours;            // UT of the last reading, hours with fraction
  ShortString<9> ClockTimeText;     // " hh.mm.ss", UT of the last reading
  // Texts of the computation date and time: written by sun/calendar; read by
  // the sun's lines.
  ShortString<2> DayText;           // CalcDay rounded, right-aligned in 2
  ShortString<2> MonthText;         // CalcMonth right-aligned in 2
  ShortString<4> YearText;          // CalcYear rounded, in 4
  ShortString<4> TimeText;          // TimeHhmm as four digits, "0630"
  // Solar position of the last computation: written by sun/solar_position;
  // read by the event times, the overlay and the sun's lines.
  double SubsolarLonRad;            // radians -pi..pi: east longitude of the sub-solar point
  double SunLonDiffRad;  // radians -pi..pi: SubsolarLonRad - Target.LonRad, positive before the meridian crossing
  double SunSinDec;                 // sine of the declination
  double SunCosDec;                 // cosine of the declination
  double SunDeclinationRad;         // radians: declination
  double SunElevationDeg;           // degrees above the geometric horizon at the target
  double SunAzimuthDeg;             // degrees from north through east, -0.5 up to 359.5
  // (sun overlay) written by sun/sun_overlay (SunDrawn and SunMapDrawing also
  // by shell/main_loop at a new target and the displays); read by the
  // overlay to wipe what it drew.
  int16_t SunDrawn;                 // above 0 once the overlay has been drawn for this target
  bool SunMapDrawing;               // the real-time line redraws the overlay

  // (sun reports) written by sun/sun_reports, cleared by shell/main_loop.
  ShortString<80> SunEventsLine;    // sunrise/noon/sunset line, or the polar message

  // -------------------------------------------------------------- geodesy
  // Geodesy itself keeps nothing here: it takes positions and gives values
  // (geodesy/angles.h, bearing.h, locator.h). What several screens share of
  // it stays:
  // Station: written by places/station_selection; read by map/ (the cross,
  // the path) and the result line.
  GeoPosition Station;              // the station, degrees with radians, sine and cosine
  // Target: written by the target searches (places/) and the map pick
  // (map/map_cursor); read by map/, sun/ and the result line.
  GeoPosition Target;               // the present target, likewise
  // Course: written by shell/main_loop (the result line) for each target,
  // emptied by the map pick; read by map/ (the path, the long-path line, the
  // markers) and shell/long_path_turn.
  GreatCircle Course;               // station to target: bearing, distance, the long path, the special cases
  // RotatorBearing: written by shell/main_loop (a target with a bearing) and
  // shell/long_path_turn; read by rotator/antenna_turning.
  double RotatorBearing;            // degrees: bearing handed to the antenna turning

  // --------------------------------------------------------------- places
  // The data source of this pass: written by places/data_source_menus
  // (DxccListChosen cleared by shell/main_loop); read by the searches.
  TargetSourceKind TargetSource;   // where this pass's target comes from
  PlaceFileKind DataFileLetter;    // place file wanted
  PlaceFileKind LoadedFileLetter;  // place file now in the table below; kNone at start
  ShortString<12> DataFileName;    // "QRA" + letter + ".DTA"
  int16_t DxccListChosen;          // 1 when the DXCC list was chosen for this target
  // The place file loaded last (QRAC, QRAX or QRAU), for the searches:
  // written by places/place_files; read by the searches.
  ShortString<13> PlaceNames[kPlaceRecordCount];  // first 13 characters of each name; empty for an empty record
  double PlaceLats[kPlaceRecordCount];  // record latitudes, degrees north; kept only for used records
  double PlaceLons[kPlaceRecordCount];  // record longitudes, degrees east; kept only for used records
  int16_t PlaceLastIndex;           // highest record index read: 855 for QRAC, 250 for QRAX and QRAU
  // Station selection: written by places/station_selection; read by map/
  // (the station's name over the map).
  ShortString<18> StationName;      // name of the chosen QTH.DTA record; empty for locator or coordinates
  int16_t StationSource;            // 0..5 QTH.DTA record, kStationFromLocator, kStationFromCoordinates
  // Target selection and searches: written by places/ (the searches; the
  // target's name and record also by shell/main_loop: a map pick, a new target); read by
  // map/ (the target's label) and sun/ (the lines of the target).
  ShortString<13> TargetName;       // place name, prefix, "Valinta", "Osoitettu" or empty
  int16_t ChosenRecordIndex;        // 0-based record chosen in the last search; 0 after locator/coordinates
  ShortString<13> SearchText;       // the search key as typed, blanks and Enter removed
  int16_t SearchAbandoned;          // 1 when the user declined a new search after a failed one
  int16_t TargetRecordIndex;        // 0-based record of the current target; -1 when none
  // Country data of the target: written by places/country_search (cleared
  // by shell/main_loop and sun/sun_reports); read by the sun's lines.
  ShortString<80> CountryLine;      // country name + " ITU: " + zone + " CQ: " + zone
  ShortString<20> QsoNote;          // " QSO " + note, or empty
  int16_t PlaceFound;               // 1 when the chosen country's prefix has a position in the place table

  // ------------------------------------------------------------------ map
  // The adapter fit and the projection are kept by map/ (map_projection.h),
  // the path and sun dots by their drawings (DotTrace).
  // Written by map/map_drawing when the map is drawn; read by the map's
  // overlays and, "the map is on the screen" when above 0, by places/ and sun/.
  int16_t MapSegmentCount;          // runs loaded; 0 until the map screen is open
  // Written by shell/main (PALLOKE_MAP) and map/map_choice (the key A).
  MapViewKind MapView;              // which map the projection in use is
  int16_t MapInk;                   // colour number of the map figure, axes and markers
  int16_t MapPaper;                 // colour number of the background, always 0
  // Map cursor and markers: written by map/map_cursor and map/map_markers;
  // TargetMarkShown read by shell/main_loop, KeyFirst/KeySecond by
  // shell/main_loop and sun/sun_displays (the key that ended a display).
  double CursorLat;                 // cursor latitude, degrees north
  double CursorLon;                 // cursor longitude, degrees east
  int16_t CursorX;                  // screen column of the cursor X
  int16_t CursorY;                  // screen row of the cursor X
  bool CursorMarkOnMap;             // the projection shows the position CursorX/CursorY were set for
  bool TargetMarkShown;             // the target X is on the screen now
  bool StationMarkShown;            // the station cross has been drawn
  bool CursorActive;                // the map cursor loop runs (a switch of map moves its X too)
  int16_t LongPathLineCells;        // cells from the readout column written by the long-path line; 0 when none
  uint8_t KeyFirst;                 // first code of the last key event (0 = extended)
  uint8_t KeySecond;                // second code: scan code or character code

  // -------------------------------------------------------------- rotator
  // (The rotator's own record, calibration, ports and mode, is Steering in
  // rotator/rotator_steering.h.)
  // Written by rotator/rotator_setup; read by shell/main_loop and
  // shell/long_path_turn (whether to turn at all).
  bool RotatorEnabled;              // the antenna is turned for each target
  // Written and read by shell/long_path_turn; cleared with each new target
  // by shell/main_loop (ForgetLongPath).
  bool TargetHasBearing;            // the present target has a bearing, so the antenna may go either way
  bool AntennaOnLongPath;           // the antenna was last sent the long way round to the present target

  // ------------------------------------------------------------- (end)
};

extern ProgramState State;
