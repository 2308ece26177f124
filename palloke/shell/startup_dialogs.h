// The start-up dialogs of the adapter, the map colour and the clock offset.
// Their answers hold for the whole run.
#pragma once

// Finds the graphics adapter and sets the map's adapter fit and projection
// from it and the start option; an adapter the map cannot use ends the
// program.
void DetectAdapter();
// The adapter fit for a detected driver and the start option, with the
// world map as its projection; false (fit kNone, no projection set) for a
// driver the map cannot use.
bool ChooseMapFit(int driver);
// Shows the map colour and lets the user choose another number.
void ChooseMapColour();
// Asks for local time minus UTC in whole hours (-12..+14).
void EnterClockOffset();
