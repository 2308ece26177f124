// A dummy rotator daemon (rotctld -m 1 of Hamlib) on a free port of
// 127.0.0.1, started and stopped by a test; only loopback traffic.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct RotatorDaemon {
  pid_t Pid = -1;
  int Port = 0;
};

// Whether rotctld can be run here. Without it a test is skipped, except
// under CI=true, where it fails.
bool RotctldAvailable();
// Starts the daemon and waits until it takes connections; false on failure.
bool StartRotatorDaemon(RotatorDaemon& daemon);
void StopRotatorDaemon(RotatorDaemon& daemon);
// Sends one command line on a connection of its own and returns the reply
// lines (up to `lines`), or an empty list on time-out.
std::vector<std::string> AskRotatorDaemon(const RotatorDaemon& daemon, const std::string& command, int lines);
// A port of 127.0.0.1 on which nothing listens.
int FreeLoopbackPort();
