// The long path under the target readout: its bearing and distance in
// row 22, and the mark that the antenna was sent that way.
#pragma once

// Writes "Pitkä tie" with the long path's bearing and distance, from
// BearingDeg and DistanceKm of a target with a bearing.
void ShowLongPathLine();
// Puts the mark that the antenna is on the long path after the line, or
// takes it away; the line is written first when it is not shown.
void ShowLongPathMark(bool antennaOnLongPath);
// Blanks what the line and its mark took; leaves the row alone when they
// are not shown, so no other text or map pixel there is touched.
void ClearLongPathLine();
