// The entry of PALLOKE: option, start screens, constants, start-up dialogs,
// then the main loop. Never returns.
#pragma once

[[noreturn]] void RunPalloke(int argc, char** argv);
// The constants of the computations and the map (set once at start).
void SetConstants();
