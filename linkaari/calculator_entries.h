// Keys and numbers as the calculator reads them: letter questions, key
// waits, the station's two numbers that may share a line, the range steps
// of longitudes and bearings, and the refusal of a wrong entry.
#pragma once
#include <functional>
#include <string>

// Waits for any key (a function or cursor key counts as one key).
void WaitForAnyKey();
// Calls `ask`, reads one key, upper-cases it; repeats until it is one of
// `typed`, the question's keys in the user's language (TrContext(the
// question, letters)). Its letter of `letters`, in the same place, is kept
// in LastKey and returned.
char ReadLetterKey(const char* letters, const char* typed, const std::function<void()>& ask);

// Reads one number, keeping the rest of its typed line for the next call;
// a new line is read only when nothing is left. False when the number is
// too large for a real (the bell has rung).
bool ReadNumberKeepingRest(double& value);
// Forgets what is left of the typed line.
void DiscardTypedRest();

// Into -180...180 as repeated steps of 360 would bring it: above 180 goes
// to (-180, 180], below -180 to [-180, 180).
double BringLongitudeIntoRange(double degrees);
// Into 0...360 the same way: above 360 to (0, 360], below 0 to [0, 360).
double BringBearingIntoRange(double degrees);

// Bell and `message` from column 1 of `row`; it stays there while the
// entry is asked again, until ClearRefusal.
void RefuseEntry(const std::string& message, int row);
void ClearRefusal(int row);
