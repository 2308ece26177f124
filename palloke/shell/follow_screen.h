// The follow screen: the DX that WSJT-X or JTDX works becomes the target,
// shown as a typed target is (the result, country and sun lines, the X,
// the path, the readout), and the antenna turns to it, until Esc.
#pragma once
#include <string>

// Runs on the map with the station shown, for the time function chosen;
// H holds the target and follows again, P (L in English) turns to the long
// path and back. Returns at Esc, the last DX still shown as the target.
void RunFollowScreen();
// What the follow screen ignored over the whole run (one line for standard
// error, UTF-8), or nothing.
std::string FollowEndReport();
