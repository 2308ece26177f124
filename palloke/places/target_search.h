// Choosing the target: by locator or coordinates, or by searching the
// loaded place file (prefixes, place names, call-sign groups).
#pragma once

// Locator (K) or coordinates (E) on the prompt rows; TargetName "Valinta",
// or empty after a locator; ChosenRecordIndex 0.
void EnterTargetPosition();

// Searches the place table of State.DataFileLetter by the start of the
// name, eight hits at a time, and takes the chosen record as the target.
// SearchAbandoned is 1 when the user gave up after a search without a hit.
void SearchPlaces();
