// SIGINT, SIGTERM, SIGHUP and SIGQUIT end the program as an end of its own
// does: the listing collected for the printer is sent or kept, the terminal
// is given back. The handler only notes the signal and wakes the backend's
// wait through a pipe; the program ends where it next waits for a key,
// sleeps or reads the clock (EndOnPendingSignal), outside the handler.
//
// A program that does not get there (a computation that never waits, a
// display that takes no more output: a stopped X server, a terminal nobody
// reads) is ended in the handler a few seconds after the first signal, or
// a second after a further one: the terminal given back without waiting,
// the note of the kept listing written to standard error without waiting,
// a print job's child killed. The printer keeps every pending listing in
// its file from its first line, so that end loses nothing.
#pragma once

#include <string>

// Installs the handlers (again: only the restore changes). `emergencyRestore`,
// when not null, must be async-signal-safe and must not block: it gives the
// terminal back when the program is ended in the handler.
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
// The exit code for a signal: 128 + its number, or what a backend set
// (the window ends with 0 on SIGTERM, as on its close).
int EndSignalExitCode(int signalNumber);
void SetEndSignalExitCode(int signalNumber, int exitCode);
// A print job runs as `child` (0: none): a further signal breaks the job
// off (the waiting loop sees EndSignalCount), so the handler leaves it be
// meanwhile; a program ended in the handler kills the child first.
void EnterPrintWait(int child);
void LeavePrintWait();
// Writes to standard error without ever waiting on it (what does not fit
// in a stalled terminal is dropped).
void SayWithoutWaiting(const std::string& utf8Text);
// What standard error must say when the program is ended in the handler
// (UTF-8, the kept listing's file); empty for nothing. Cut at 16 kB.
void SetEndSignalNote(const std::string& utf8Text);
