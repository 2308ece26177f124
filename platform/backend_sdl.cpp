// The SDL2 window backend (being written): until then no window is made,
// and the program runs in the terminal.
#include "platform/backend.h"

std::unique_ptr<Backend> MakeSdlBackend(const std::string&) { return nullptr; }
