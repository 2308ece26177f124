#include "palloke/map/map_drawing.h"

#include <cstdio>
#include <string>

#include "common/number_format.h"
#include "common/number_rules.h"
#include "common/formats/map_record.h"
#include "palloke/program_state.h"
#include "palloke/dialog/fatal_exit.h"
#include "palloke/dialog/prompt.h"
#include "platform/pc.h"

namespace {

constexpr int kFrameColour = kLightRed;  // frame and grid numbers of the tall map
constexpr int kBlueBackground = kBlue;

// Reads the runs up to the end record. A file cut short, a read error or a
// file with more runs than the map holds ends the map at what was read.
void ReadMapFile() {
  FILE* file = OpenDataFile("KARPISTE.DTA");
  if (!file) MapFileMissingExit();
  int count = 0;
  uint8_t bytes[kMapRecordBytes];
  while (count < kMapRunLimit && std::fread(bytes, kMapRecordBytes, 1, file) == 1) {
    const MapRecord record = DecodeMapRecord(bytes);
    if (record.Row == 0) break;
    State.MapSegments[count].Row = record.Row;
    State.MapSegments[count].XStart = record.XStart;
    State.MapSegments[count].XEnd = record.XEnd;
    ++count;
  }
  std::fclose(file);
  State.MapSegmentCount = static_cast<int16_t>(count);
}

void OpenMapScreen() {
  int driver = State.GraphDriver, mode = State.GraphMode;
  if (!InitGraph(driver, mode, "")) GraphicsUnavailableExit();
  if (State.MapLayout == MapLayoutKind::kCga) {
    SetColor(kBlue);
    SetBkColor(State.MapColour);
    State.MapInk = kBlue;
  } else {
    SetColor(State.MapColour);
    SetBkColor(kBlueBackground);
    State.MapInk = State.MapColour;
  }
  State.MapPaper = kBlack;
}

void DrawMapFigure() {
  for (int i = 0; i < State.MapSegmentCount; ++i) {
    const auto& run = State.MapSegments[i];
    if (State.MapLayout == MapLayoutKind::kTall) {
      Line(run.XStart, 2 * run.Row, run.XEnd, 2 * run.Row);
      Line(run.XStart, 2 * run.Row + 1, run.XEnd, 2 * run.Row + 1);
    } else {
      const int y = run.Row + State.MapRowOffset;
      Line(run.XStart, y, run.XEnd, y);
    }
  }
}

// Outer rectangle from `top` to `outerBottom`, inner frame lines down to
// `innerBottom`; the two share the top edge.
void DrawFrame(int top, int innerBottom, int outerBottom) {
  const MarkScope mark(MarkKind::kFrame, true);
  Line(20, top, 620, top);
  Line(620, top, 620, outerBottom);
  Line(620, outerBottom, 20, outerBottom);
  Line(20, outerBottom, 20, top);
  Line(610, top, 610, innerBottom);
  Line(610, innerBottom, 30, innerBottom);
  Line(30, innerBottom, 30, top);
}

void DrawAxes(int equatorRow, int top, int bottom) {
  const MarkScope mark(MarkKind::kFrame, true);
  for (int x = 30; x <= 610; ++x) FlipToInk(x, equatorRow);
  for (int y = top; y <= bottom; ++y) FlipToInk(kMeridianColumn, y);
}

// Parallels every 10 degrees and meridians every 20 degrees, dotted every
// fourth pixel, on the tall map only.
void DrawGrid() {
  const int s = State.MapRowScale;
  for (int i = 1; i <= 15; ++i) {
    const int y = s * (10 * i + 20);
    if (y == 100 * s) continue;
    for (int x = 30; x <= 610; ++x)
      if (x % 4 == 0) FlipToInk(x, y);
  }
  for (int i = 1; i <= 17; ++i) {
    const int x = 32 * i + 32;
    if (x == kMeridianColumn) continue;
    for (int y = 25 * s; y <= 170 * s; ++y)
      if (y % 4 == 0) FlipToInk(x, y);
  }
  DrawGridLabels();
}

}  // namespace

void LoadAndDrawMap() {
  ReadMapFile();
  OpenMapScreen();
  DrawMapFigure();
  const int s = State.MapRowScale;
  if (State.MapLayout == MapLayoutKind::kShort) {
    DrawFrame(43, 196, 210);
    DrawAxes(120, 43, 196);
  } else {
    if (State.MapLayout == MapLayoutKind::kTall) SetColor(kFrameColour);
    DrawFrame(24 * s, 176 * s, 180 * s);
    DrawAxes(100 * s, 24 * s, 176 * s);
  }
  if (State.MapLayout == MapLayoutKind::kTall && State.StartOption.Equals(kGridOption)) DrawGrid();
  if (State.MapLayout == MapLayoutKind::kTall) SetColor(State.MapColour);
  GotoXY(53, 23);
  WritePrompt(std::string("PALLOKE QQ9QQ ") + State.VersionDate.c_str());
}

void DrawGridLabels() {
  SetColor(kFrameColour);
  for (int i = 1; i <= 17; ++i)
    if (i != 9) OutTextXY(32 * i + 10, 205, FormatInteger(20 * i - 180, 4));
  for (int i = 1; i <= 15; ++i)
    if (i != 8) OutTextXY(260, 20 * i + 37, FormatInteger(80 - 10 * i, 3));
}

void MapPixelOf(double latRad, double lonRad, int16_t& x, int16_t& y) {
  x = static_cast<int16_t>(RoundToLong(State.MeridianX + State.PixelsPerRadianX * lonRad));
  y = static_cast<int16_t>(RoundToLong(State.EquatorY - State.PixelsPerRadianY * latRad));
}

void FlipToInk(int x, int y) {
  PutPixel(x, y, GetPixel(x, y) == State.MapInk ? State.MapPaper : State.MapInk);
}

void FlipToPaper(int x, int y) {
  PutPixel(x, y, GetPixel(x, y) == State.MapPaper ? State.MapInk : State.MapPaper);
}
