// The data-source menus of a target that is not picked on the map: the
// DXCC list (by country name or by prefix), the place names of the USA,
// Canada and the CIS, the CIS call groups, or a typed locator or
// coordinates; then the search or entry of that kind.
#pragma once

// Runs the menus, loads the chosen place file when it is not in memory
// yet, and finds the target. False when the search ended without a target
// to show.
bool ChooseTargetFromData();
