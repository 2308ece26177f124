// Reading the replies of a rotator daemon (rotctld protocol), apart from the
// socket so that any bytes a daemon may send can be checked on their own.
#pragma once
#include <string>

// Takes the first whole line off `buffer` into `line`, without its line end
// (a CR before the LF is dropped too); false while no whole line is there.
bool TakeReplyLine(std::string& buffer, std::string& line);

// The azimuth of the first line of a "p" reply; false unless the line
// starts with a finite number.
bool ParseAzimuthReply(const std::string& line, double& azimuthDeg);

// Whether `line` is rotctld's report line "RPRT n" that ends a reply (or is
// the whole reply to a command that fails), with n in `code` (0: done,
// below 0: the daemon's error).
bool ParseReportLine(const std::string& line, int& code);

// The number after `name` (e.g. "Min Azimuth:") on a line of the daemon's
// caps dump ("Min Azimuth:\t\t-180.00"); false unless the line starts with
// `name` and a finite number follows it.
bool ParseCapsValue(const std::string& line, const char* name, double& value);
