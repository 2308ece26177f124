#include "palloke/map/map_drawing.h"

#include <cstdio>
#include <string>

#include "common/formats/map_record.h"
#include "palloke/dialog/fatal_exit.h"
#include "palloke/dialog/prompt.h"
#include "palloke/map/map_projection.h"
#include "palloke/program_state.h"
#include "platform/pc.h"

namespace {

constexpr int kBlueBackground = kBlue;

// The runs of KARPISTE.DTA in file order, as read for the map on the screen.
MapRun MapRuns[kMapRunLimit];

void ReadMapFile() {
  const int count = ReadMapRuns(MapRuns, kMapRunLimit);
  if (count < 0) MapFileMissingExit();
  State.MapSegmentCount = static_cast<int16_t>(count);
}

// The two-colour map draws in blue on the map colour; the others in the
// map colour on blue.
void OpenMapScreen() {
  int driver = State.GraphDriver, mode = State.GraphMode;
  if (!InitGraph(driver, mode, "")) GraphicsUnavailableExit();
  if (MapFitInUse().TwoColour) {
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

// The figure, the grid and the title of the projection in use.
void DrawMapScreen() {
  const MapProjection& projection = MapProjectionInUse();
  projection.DrawFigure(MapRuns, State.MapSegmentCount);
  if (MapGridShown()) projection.DrawGrid();
  if (MapFitInUse().FrameColour != kFrameInInk) SetColor(State.MapColour);
  const MapTextPlaces places = projection.TextPlaces();
  GotoXY(places.TitleColumn, places.TitleRow);
  WritePrompt(std::string("PALLOKE QQ9QQ ") + State.VersionDate.c_str());
}

}  // namespace

int ReadMapRuns(MapRun* runs, int limit) {
  FILE* file = OpenDataFile("KARPISTE.DTA");
  if (!file) return -1;
  int count = 0;
  uint8_t bytes[kMapRecordBytes];
  while (count < limit && std::fread(bytes, kMapRecordBytes, 1, file) == 1) {
    const MapRecord record = DecodeMapRecord(bytes);
    if (record.Row == 0) break;
    runs[count++] = MapRun{record.Row, record.XStart, record.XEnd};
  }
  std::fclose(file);
  return count;
}

void LoadAndDrawMap() {
  ReadMapFile();
  OpenMapScreen();
  DrawMapScreen();
}

void RedrawMapScreen() {
  for (int y = 3 * CellHeight(); y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x) PutPixel(x, y, State.MapPaper);
  DrawMapScreen();
  // The texts written over the map since it opened go back over it.
  RedrawTextIntoGraphics(4, kScreenRows);
}

bool MapGridShown() { return MapProjectionInUse().OffersGrid() && State.StartOption.Equals(kGridOption); }

void RedrawGridLabels() {
  if (State.MapSegmentCount > 0 && MapGridShown()) MapProjectionInUse().DrawGridLabels();
}

// Two flips restore a pixel that was ink or paper. Any other colour, such as a light red grid
// number, is lost at the first flip and has to be drawn again.
void FlipToInk(int x, int y) {
  PutPixel(x, y, GetPixel(x, y) == State.MapInk ? State.MapPaper : State.MapInk);
}

void FlipToPaper(int x, int y) {
  PutPixel(x, y, GetPixel(x, y) == State.MapPaper ? State.MapInk : State.MapPaper);
}
