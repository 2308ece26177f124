#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "palloke/follow/dx_follower.h"
#include "tests/formats/wsjtx_builders.h"

namespace {

// What came at a moment, and the DX counted when asked at that moment
// (after the datagram was taken): "" for none, else "SENDER CALL GRID".
struct Step {
  uint64_t AtMs;
  std::string Datagram;  // empty: only ask
  std::string Counted;
};

std::string Shown(const std::optional<FollowedDx>& dx) {
  if (!dx) return "";
  return dx->Sender + " " + dx->Call + " " + dx->Grid.Text;
}

void RunSteps(const char* name, const std::vector<Step>& steps) {
  DxFollower follower;
  for (const Step& step : steps) {
    if (!step.Datagram.empty()) follower.Take(step.Datagram, step.AtMs);
    EXPECT_EQ(step.Counted, Shown(follower.TakeCounted(step.AtMs))) << name << " at " << step.AtMs;
    EXPECT_FALSE(follower.TakeCounted(step.AtMs).has_value()) << name << ": counted twice at " << step.AtMs;
  }
}

std::string Status(const std::string& call, const std::string& grid, const std::string& id = "WSJT-X") {
  return WsjtxStatus(call, grid, id).AsString();
}

}  // namespace

TEST(DxFollower, ADxCountsOnceItHasStoodForASecond) {
  // WSJT-X as measured: one Status a typed letter, the grid a moment after the call.
  RunSteps("typed", {{0, Status("J", ""), ""},
                {120, Status("JA", ""), ""},
                {250, Status("JA1XYZ", ""), ""},
                {254, Status("JA1XYZ", "PM95"), ""},
                {1253, "", ""},
                {1254, "", "WSJT-X JA1XYZ PM95"},
                // The same DX in every later Status: nothing new.
                {15000, Status("JA1XYZ", "PM95"), ""},
                {17000, "", ""},
                {30000, Status("JA1XYZ", "PM95"), ""},
                {32000, "", ""}});
  // A call without its grid stands on its own; its grid later is a new DX.
  RunSteps("no grid", {{0, Status("VK2ABC", ""), ""},
                  {1000, "", "WSJT-X VK2ABC "},
                  {5000, Status("VK2ABC", "QF56"), ""},
                  {6000, "", "WSJT-X VK2ABC QF56"}});
  // An empty DX Call (after a contact) is no DX; a grid that is no locator is none.
  RunSteps("empty", {{0, Status("", "PM95"), ""},
                {2000, "", ""},
                {2001, Status("K1ABC", "FN31XX99"), ""},
                {2500, Status("K1ABC", "ZZ99"), ""},  // no locator: as K1ABC without a grid
                {3500, "", "WSJT-X K1ABC "},
                {4000, Status("K1ABC", "fn31PR"), ""},
                {5000, "", "WSJT-X K1ABC FN31PR"},
                // Back to the DX before: news again.
                {6000, Status("JA1XYZ", "PM95"), ""},
                {7100, "", "WSJT-X JA1XYZ PM95"}});
  // Each sender has its own DX: WSJT-X and JTDX side by side do not stop each other.
  RunSteps("two senders", {{0, Status("JA1XYZ", "PM95"), ""},
                      {100, Status("K1ABC", "FN31", "JTDX"), ""},
                      {600, Status("JA1XYZ", "PM95"), ""},
                      {1000, "", "WSJT-X JA1XYZ PM95"},
                      {1100, "", "JTDX K1ABC FN31"},
                      {16000, Status("JA1XYZ", "PM95"), ""},
                      {16100, Status("K1ABC", "FN31", "JTDX"), ""},
                      {18000, "", ""}});
}

TEST(DxFollower, OutsideTextIsShownSafeAndDamageIsCounted) {
  DxFollower follower;
  follower.Take(Status("JA1\x1b[2J\x07XYZ/QRP/LONG", "PM95", "WSJT-X\nIC-7300"), 0);
  const std::optional<FollowedDx> dx = follower.TakeCounted(1000);
  ASSERT_TRUE(dx.has_value());
  EXPECT_EQ("WSJT-X?", dx->Sender);
  EXPECT_EQ("JA1?[2J?XY", dx->Call);
  EXPECT_EQ(0, follower.IgnoredCount());
  EXPECT_EQ("", follower.IgnoredReport());

  follower.Take("hello", 2000);
  follower.Take(WsjtxStatus("K1ABC", "FN31", "WSJT-X", 7).AsString(), 2000);
  std::string cut = Status("K1ABC", "FN31");
  cut.resize(30);
  follower.Take(cut, 2000);
  follower.TakeOversized();
  follower.Take(WsjtxHeader(0).U32(3).Text("2.6.1").Text("").AsString(), 2000);  // a Heartbeat: fine
  EXPECT_FALSE(follower.TakeCounted(5000).has_value());
  EXPECT_EQ(4, follower.IgnoredCount());
  EXPECT_EQ(
      "palloke: WSJT-X: 4 datagrams ignored (1 not of the protocol, 1 cut short, 1 of an unknown schema, 1 too "
      "long)\n",
      follower.IgnoredReport());
  EXPECT_EQ(-1, follower.MsUntilDue(5000));
  follower.Take(Status("K1ABC", "FN31"), 6000);
  EXPECT_EQ(1000, follower.MsUntilDue(6000));
  EXPECT_EQ(400, follower.MsUntilDue(6600));
  EXPECT_EQ(0, follower.MsUntilDue(8000));
}

TEST(DxFollower, ManySendersTakeThePlaceOfTheOldest) {
  DxFollower follower;
  for (int i = 0; i < 20; ++i) follower.Take(Status("K" + std::to_string(i) + "ABC", "", "ID" + std::to_string(i)), i);
  int counted = 0;
  while (follower.TakeCounted(5000)) ++counted;
  EXPECT_EQ(static_cast<int>(kSenderLimit), counted);
}
