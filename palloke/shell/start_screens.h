// The screens PALLOKE shows before its start-up dialogs.
#pragma once

void ShowGridHelp();      // the "?" option: how to ask for the grid
void ShowHintScreen();    // how to start on a VGA; returns only if the user goes on
void ShowTitleScreen();
void ShowSecondScreen();
// Waits for any key with the cursor parked at (79, 1); a function or cursor
// key counts once.
void WaitForAnyKeyAt79();
