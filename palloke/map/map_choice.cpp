/*
 * Chooses the map projection from the setting and swaps it at run time. The swap notes which
 * overlays stand, installs the other projection for the same fit, repaints the screen and puts the
 * overlays back through their own drawing functions.
 */
#include "palloke/map/map_choice.h"

#include "common/settings.h"
#include "palloke/dialog/prompt.h"
#include "palloke/map/azimuthal_map_projection.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/map_cursor.h"
#include "palloke/map/map_drawing.h"
#include "palloke/map/map_markers.h"
#include "palloke/map/world_map_projection.h"
#include "palloke/sun/sun_overlay.h"
#include "platform/pc.h"

MapViewKind MapViewFromSettings() {
  const SettingValue setting = Setting("map");
  if (!setting.Given() || setting.Text == "world") return MapViewKind::kWorld;
  if (setting.Text == "azimuthal") return MapViewKind::kAzimuthal;
  RefuseSetting(setting, "is not world or azimuthal");
}

std::unique_ptr<MapProjection> MakeMapProjection(MapViewKind view, const MapAdapterFit& fit) {
  if (view == MapViewKind::kAzimuthal) return MakeAzimuthalMapProjection(fit);
  return MakeWorldMapProjection(fit);
}

void AllowMapSwitch(bool allowed) { SetHotKey(allowed ? 'A' : 0, SwitchMap); }

void SwitchMap() {
  if (State.MapSegmentCount == 0) return;  // no map screen yet
  const bool targetShown = State.TargetMarkShown;
  const bool pathShown = GreatCirclePathDots().Count() > 0;
  const bool sunShown = State.SunDrawn > 0 && SunMarkDots().Count() > 0;
  State.MapView = State.MapView == MapViewKind::kWorld ? MapViewKind::kAzimuthal : MapViewKind::kWorld;
  UseMapProjection(MakeMapProjection(State.MapView, MapFitInUse()));
  // Every pixel is drawn anew, so what was flipped onto the old map is
  // simply gone; each overlay is then drawn again on the new one.
  RedrawMapScreen();
  // DrawStationMark sets this flag only when the new map shows the station, so a true left from
  // the old map would be wrong.
  State.StationMarkShown = false;
  DrawStationMark();
  // The X's pixel has to be worked out for the new projection before ToggleTargetMark, which in
  // cursor mode draws at the stored CursorX, CursorY.
  if (State.PickOnMap) PlaceCursorForMap();
  if (State.CursorActive) {
    ClearPromptRow2();
    WriteCursorStepsLine();
  }
  // ToggleTargetMark inverts this flag, so it must start false for the redrawn X to count as
  // shown.
  State.TargetMarkShown = false;
  if (targetShown) ToggleTargetMark();
  ForgetGreatCirclePath();
  if (pathShown) DrawGreatCirclePath();
  if (sunShown) DrawSunOverlay();
}
