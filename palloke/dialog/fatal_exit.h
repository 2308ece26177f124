// The screens that end PALLOKE when it cannot go on: a data file that is
// missing or unreadable, a screen that cannot show the map. Each ends the
// program with exit code 0.
#pragma once

// MissingFileName is missing or unreadable; the advice names the program
// that makes it (MissingFileAdvice).
[[noreturn]] void MissingFileExit();
// A place file or CALLAND.DTA cannot be opened.
[[noreturn]] void PlaceFileMissingExit(const char* fileName);
// KARPISTE.DTA cannot be opened.
[[noreturn]] void MapFileMissingExit();
// The graphics screen cannot be opened (no window can be made).
[[noreturn]] void GraphicsUnavailableExit();
// The adapter is none that the map can be drawn on.
[[noreturn]] void UnusableAdapterExit();
