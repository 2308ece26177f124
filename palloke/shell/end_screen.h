// The last screen of PALLOKE, when the user wants no other target.
#pragma once

// Closes the map, shows the farewell line on the text screen and ends the
// program with exit code 0.
[[noreturn]] void ShowEndScreen();
