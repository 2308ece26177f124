// The driver of PALLOKE after the start-up: one pass per target, until the
// user wants no other target. Never returns.
#pragma once

[[noreturn]] void RunMainLoop();
