// Sending one print job to CUPS with the lp command.
#pragma once
#include <string>

// Whether `queue` is a CUPS queue name that can be passed to lp: letters,
// digits and . _ - @ /, 1 to 127 characters, not starting with '-'.
bool ValidQueueName(const std::string& queue);
// Runs `lp [-d queue] -t title` (no shell) with `utf8Text` on its standard
// input. True when lp took the job; otherwise `reason` (CP437) says why:
// lp missing, lp's own error line, or no answer within the time limit.
bool SendLpJob(const std::string& queue, const std::string& title, const std::string& utf8Text,
               std::string& reason);
