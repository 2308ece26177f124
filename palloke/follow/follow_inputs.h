// The network inputs the follow screen waits on, beside the keys and the
// clock, in one wait: each a UDP address and what takes its datagrams.
// WSJT-X (and JTDX) is the first; another input is one more Add with its
// own address setting and taker.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// WSJT-X's default UDP server, where it sends unless told otherwise.
constexpr char kWsjtxDefaultAddress[] = "127.0.0.1:2237";
// Where the follow screen listens for WSJT-X and JTDX: the wsjtx setting
// (--wsjtx, PALLOKE_WSJTX, the settings file; HOST:PORT) when given, else
// the default. The one place it is read.
std::string WsjtxListenAddress();
// At the start: a wsjtx setting that is no HOST:PORT ends the program as
// the other settings do (exit code 2, naming it); whether the address can
// be bound is told on the follow screen.
void CheckFollowSettings();

struct FollowInput {
  std::string Name;                                                    // named in messages ("WSJT-X")
  std::string Address;                                                 // HOST:PORT
  std::function<void(const std::string& bytes, uint64_t nowMs)> Take;  // one datagram, and when it came
  std::function<void()> TakeOversized;                                 // one too long to be read
  int Handle = -1;                                                     // the open input; -1 while not open
  std::string Problem;                                                 // why it could not be opened (CP437)
};

class FollowInputs {
 public:
  void Add(FollowInput input) { inputs_.push_back(std::move(input)); }
  // Opens each input; one that cannot be opened keeps its Problem.
  void OpenAll();
  void CloseAll();
  // Hands every datagram waiting on each open input to its taker.
  void TakeWaiting(uint64_t nowMs);
  const std::vector<FollowInput>& All() const { return inputs_; }

 private:
  std::vector<FollowInput> inputs_;
};
