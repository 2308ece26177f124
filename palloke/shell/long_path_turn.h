// The long path of a target: its line under the readout, and the key of
// the question for another target that turns the antenna the long way
// round the great circle and back.
#pragma once
#include <string>

// After the result line: for a target with a bearing, the long-path line,
// and the antenna counts as sent the short way.
void ShowLongPath();
// The letter of the question that turns the antenna the other way, or ""
// when it cannot: no steering, or no target with a bearing.
std::string OtherPathLetter();
// What the question adds after itself so that the letter can be found
// (" (P = pitk\x84 tie)"), or "" without a letter.
std::string OtherPathHint(const std::string& letter);
// Turns the antenna to the other path (the long one after the short one,
// and back) with the turn of a new target, and marks which path it is on.
void TurnToOtherPath();
// The question is answered: the next target starts on the short path.
void ForgetLongPath();
