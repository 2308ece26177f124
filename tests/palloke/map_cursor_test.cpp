#include <gtest/gtest.h>

#include <cmath>

#include "palloke/geodesy/angles.h"
#include "palloke/geodesy/locator.h"
#include "palloke/map/great_circle_path.h"
#include "palloke/map/map_cursor.h"
#include "palloke/map/map_markers.h"
#include "palloke/program_state.h"
#include "platform/backend.h"
#include "platform/backends/key_script.h"
#include "tests/palloke/map_test_support.h"
#include "tests/support/headless_fixture.h"

namespace {

void SetUpCursor(Adapter adapter = Adapter::Vga) {
  SetUpMapLayout(adapter);
  OpenBlankMapScreen();
  State.PickOnMap = true;
  State.TargetName.Assign("Osoitettu");
}

bool BlankMap() {
  for (int y = 0; y <= GetMaxY(); ++y)
    for (int x = 0; x <= GetMaxX(); ++x)
      if (GetPixel(x, y) != 0 && TextFreeAt(x, y)) return false;
  return true;
}

std::string Repeat(const std::string& key, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += key;
  return out;
}

// Hands the program one key event each time it waits for a key, after
// noting the readout (columns 6-25 of rows 17-21) and the pixel at the
// cursor; counts the polls that do not wait.
class SnapshotBackend : public Backend {
 public:
  explicit SnapshotBackend(const std::string& keys) {
    for (const auto& token : ParseKeyScript(keys))
      if (token.TokenKind == ScriptToken::Key) events_.push_back(token);
  }
  void Present() override {}
  bool WaitForKey(int timeoutMs) override {
    if (timeoutMs >= 0) ++Polls;
    std::vector<std::string> rows;
    for (int row = 17; row <= 21; ++row) rows.push_back(TextAt(6, row, 20));
    Readouts.push_back(rows);
    XPixels.push_back(GetPixel(State.CursorX, State.CursorY));
    if (next_ >= events_.size()) {
      ADD_FAILURE() << "the cursor loop wants more keys";
      std::exit(3);
    }
    const ScriptToken& event = events_[next_++];
    for (int i = 0; i < event.CodeCount; ++i) Pc.KeyQueue.push_back(event.Codes[i]);
    return true;
  }
  uint64_t NowMs() override { return 0; }
  void Sleep(int) override {}
  void Bell() override {}
  void Shutdown(int) override {}
  bool VirtualClock() const override { return true; }

  std::vector<std::vector<std::string>> Readouts;
  std::vector<int> XPixels;
  int Polls = 0;

 private:
  std::vector<ScriptToken> events_;
  size_t next_ = 0;
};

}  // namespace

TEST(MapCursor, ReadoutWhileTheCursorMoves) {
  SetUpCursor();
  auto snapshots = std::make_unique<SnapshotBackend>("{F1}{Up}{F2}{Right}{F4}");
  SnapshotBackend* seen = snapshots.get();
  std::unique_ptr<Backend> saved = std::move(ActiveBackend);
  ActiveBackend = std::move(snapshots);
  RunMapCursor();
  std::unique_ptr<Backend> used = std::move(ActiveBackend);
  ActiveBackend = std::move(saved);

  const std::vector<std::vector<std::string>> expected = {
      {"KOHDE:              ", "Askel F3            ", "Locator             ", "L=  35.0208 ast     ",
       "P= -40.0417 ast     "},
      {"KOHDE:              ", "Askel F1            ", "Locator  GM95XA     ", "L=  35.0208 ast     ",
       "P= -40.0417 ast     "},
      {"KOHDE:              ", "Askel F1            ", "Locator  GM95XB     ", "L=  35.0625 ast     ",
       "P= -40.0417 ast     "},
      {"KOHDE:              ", "Askel F2            ", "Locator  HM05AA     ", "L=  35.0208 ast     ",
       "P= -39.9583 ast     "},
      {"KOHDE:              ", "Askel F2            ", "Locator  HM15AA     ", "L=  35.0208 ast     ",
       "P= -37.9583 ast     "},
  };
  ASSERT_EQ(expected.size(), seen->Readouts.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(expected[i], seen->Readouts[i]) << "before key event " << i + 1;
    EXPECT_EQ(10, seen->XPixels[i]) << "the X stands at the cursor before key event " << i + 1;
  }
  EXPECT_EQ(0, seen->Polls);  // every key is waited for, never polled for
  EXPECT_TRUE(BlankMap());
}

TEST(MapCursor, KeysMoveByTheirSteps) {
  struct Case { std::string keys; double lat, lon; const char* locator; };
  const Case cases[] = {
      {"{F4}", 35.0208333, -40.0416667, "GM95XA"},
      {"{Up}{F4}", 40.0208333, -40.0416667, "GN90XA"},
      {"{Right}{Right}{Down}{F4}", 30.0208333, -20.0416667, "HM90XA"},
      {"{F1}{F4}", 35.0208333, -40.0416667, "GM95XA"},
      {"{F1}{Up}{Left}{F4}", 35.0625, -40.125, "GM95WB"},
      {"{F2}{F4}", 35.0208333, -39.9583333, "HM05AA"},   // Int toward zero moves west longitudes east
      {"{F2}{F2}{Left}{F4}", 35.0208333, -40.9583333, "GM95MA"},
      {"{F2}{Up}{Up}{F3}{Up}{F4}", 42.0208333, -38.9583333, "HN02MA"},
      {"Hx{F4}", 40.0208333, -40.0416667, "GN90XA"},     // H acts as Up, x is dropped
      {"Kx{Left}{F4}", 35.0208333, -60.0416667, "FM95XA"},  // K (75) acts as Left
      {">x", 35.0208333, -40.0416667, "GM95XA"},         // > (62) acts as F4
      {Repeat("{Up}", 9) + "{F4}", 75.0208333, -40.0416667, "GQ95XA"},
      {Repeat("{Down}", 30) + "{F4}", -79.9791667, -40.0416667, "GB90XA"},
      {Repeat("{Right}", 24) + "{F4}", 35.0208333, 189.9583333, "AM45XA"},  // passed on unwrapped
      {Repeat("{Left}", 30) + "{F4}", 35.0208333, -180.0416667, "RM95XA"},
  };
  for (const auto& c : cases) {
    SetUpCursor();
    QueueKeys(c.keys);
    RunMapCursor();
    EXPECT_NEAR(c.lat, State.CursorLat, 1e-6) << c.keys;
    EXPECT_NEAR(c.lon, State.CursorLon, 1e-6) << c.keys;
    EXPECT_EQ(static_cast<int>(std::lround(1.6 * c.lon + 320)), State.CursorX) << c.keys;
    EXPECT_EQ(static_cast<int>(std::lround(200 - 2 * c.lat)), State.CursorY) << c.keys;
    // The subsquare the readout showed last (the cursor longitude wrapped for it).
    EXPECT_STREQ(c.locator, LocatorOf(State.CursorLat, State.CursorLon).c_str()) << c.keys;
    EXPECT_TRUE(Pc.KeyQueue.empty()) << c.keys;
    EXPECT_FALSE(State.TargetMarkShown) << c.keys;
    EXPECT_TRUE(BlankMap()) << c.keys;   // the loop's X is gone
  }
}

TEST(MapCursor, EndScreenAndTheXOfThePick) {
  SetUpCursor();
  State.PromptRow1 = 1;
  State.PromptRow2 = 2;
  State.PromptRow3 = 3;
  State.Course.Case = BearingSamePlace;  // the previous target was the station itself
  QueueKeys("{F1}{Up}{F4}");
  RunMapCursor();
  EXPECT_FALSE(State.Course.SamePlace());
  EXPECT_EQ("  ---> Uusi osoitin X painamalla F3, F2 tai F1. Keskeytys F10 <---", TextAt(1, 2, 66));
  EXPECT_EQ(std::string(79, ' '), TextAt(1, 1, 79));
  EXPECT_EQ(std::string(79, ' '), TextAt(1, 3, 79));
  EXPECT_EQ("KOHDE:", TextAt(6, 17, 6));
  EXPECT_EQ("Osoitettu", TextAt(6, 18, 9));
  EXPECT_EQ(std::string(16, ' '), TextAt(6, 19, 16));
  EXPECT_EQ(std::string(12, ' ') + "ast", TextAt(6, 20, 15));
  // The main loop then shows the pick as the target X at the cursor pixel.
  State.Target = PositionAt(State.CursorLat, State.CursorLon);
  ToggleTargetMark();
  EXPECT_TRUE(State.TargetMarkShown);
  EXPECT_EQ(10, GetPixel(State.CursorX, State.CursorY));
  EXPECT_EQ("L=  35.0625", TextAt(6, 20, 11));
  EXPECT_EQ("P= -40.0417", TextAt(6, 21, 11));
}

// The X of the loop is judged on or off the map by the cursor's own
// latitude, and every removal matches its drawing.
TEST(MapCursor, OffMapFollowsTheCursor) {
  SetUpCursor();
  State.Target = PositionAt(80, 10);  // the previous target lay beyond the map
  QueueKeys(Repeat("{Up}", 8) + "{Down}{F4}");
  RunMapCursor();
  EXPECT_NEAR(70.0208333, State.CursorLat, 1e-6);
  EXPECT_FALSE(State.TargetMarkShown);
  EXPECT_TRUE(BlankMap());
  State.Target = PositionAt(State.CursorLat, State.CursorLon);
  ToggleTargetMark();
  EXPECT_EQ(10, GetPixel(State.CursorX, State.CursorY));

  // A new pointer removes the previous pick's X even without a path.
  ForgetGreatCirclePath();
  QueueKeys("{Up}{F4}");
  RunMapCursor();
  EXPECT_FALSE(State.TargetMarkShown);
  EXPECT_TRUE(BlankMap());
  EXPECT_NEAR(40.0208333, State.CursorLat, 1e-6);

  // Up to 75.02: off the map, no X there, none left behind.
  SetUpCursor(Adapter::Cga);
  QueueKeys(Repeat("{Up}", 8) + "{F4}");
  RunMapCursor();
  EXPECT_NEAR(75.0208333, State.CursorLat, 1e-6);
  EXPECT_TRUE(BlankMap());
}

TEST(ReadKeyEvent, ExtendedAndOrdinaryKeys) {
  ResetHeadlessPc();
  QueueKeys("{F10}ab{Up}");
  ReadKeyEvent();
  EXPECT_EQ(0, State.KeyFirst);
  EXPECT_EQ(68, State.KeySecond);
  ReadKeyEvent();
  EXPECT_EQ(0, State.KeyFirst);
  EXPECT_EQ('a', State.KeySecond);  // b is dropped
  ReadKeyEvent();
  EXPECT_EQ(72, State.KeySecond);
}
