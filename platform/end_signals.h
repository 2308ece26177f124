// SIGINT, SIGTERM and SIGHUP end the program as an end of its own does:
// the listing collected for the printer is sent or kept, the terminal is
// given back. The handler only notes the signal and wakes the backend's
// wait through a pipe; the program ends where it next waits for a key,
// sleeps or reads the clock (EndOnPendingSignal), outside the handler.
#pragma once

// Installs the handlers for the three signals (again: only the restore
// changes). `emergencyRestore`, when not null, must be async-signal-safe:
// it gives the terminal back when a second signal comes before the program
// has noticed the first (a computation that never waits), and the program
// then ends at once in the handler.
void CatchEndSignals(void (*emergencyRestore)());
// Readable once an end signal has come: a backend polls it with its input.
int EndSignalWakeFd();
// The first end signal that has come; 0 while none has.
int PendingEndSignal();
// How many end signals have come (a further one breaks off a print job).
int EndSignalCount();
// Ends the program (EndProgramOnSignal) when an end signal has come.
void EndOnPendingSignal();
// From now on every signal is only counted: the program is ending.
void MarkProgramEnding();
bool ProgramEnding();
