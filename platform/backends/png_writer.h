// A small PNG writer for screen dumps (true colour, stored deflate blocks).
#pragma once
#include <string>

#include "platform/backends/screen_render.h"

bool WritePng(const std::string& path, const RenderedScreen& screen);
