// The driver of PALLOKE after the start-up: one pass per target, until the
// user wants no other target. Never returns.
#pragma once

[[noreturn]] void RunMainLoop();
// Bearing and distance on prompt row 1, the target X and the path, and the
// long-path line, for the target just set.
void ShowResults();
