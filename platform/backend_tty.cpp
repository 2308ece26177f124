// The ncurses terminal backend (being written).
#include "platform/backend.h"

std::unique_ptr<Backend> MakeTtyBackend(const std::string&) { return nullptr; }
