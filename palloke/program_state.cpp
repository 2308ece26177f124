#include "palloke/program_state.h"

// Zero, false or empty at start, as every field's users expect.
ProgramState State;
