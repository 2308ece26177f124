/*
 * Lets a test see the screens a dialog shows between keys. RunInStages queues the first stage and
 * puts a StagedBackend in front of the active backend; whenever the dialog then waits with no key
 * queued, that backend stores the screen and queues the next stage. The dialog runs on without
 * noticing, and the stops come back in order. Row and Layout bring actual and expected rows to the
 * same form for comparison.
 */
#include "tests/palloke/places_screen_stops.h"

#include <memory>
#include <utility>

#include "platform/backend.h"
#include "platform/pc.h"
#include "tests/support/headless_fixture.h"

namespace {

// Passes everything to the headless backend, except that a wait for a key
// with none queued records a stop and queues the next stage.
class StagedBackend : public Backend {
 public:
  // Keeps a plain pointer and two references, so the inner backend, the stages and the stops must
  // outlive this object.
  StagedBackend(Backend* inner, const std::vector<std::string>& stages, std::vector<ScreenStop>& stops)
      : inner_(inner), stages_(stages), stops_(stops) {}
  void Present() override { inner_->Present(); }
  bool WaitForKey(int timeoutMs) override {
    // With n stages there are at most n - 1 stops; later waits go to the inner backend.
    if (next_ < stages_.size()) {
      ScreenStop stop;
      for (int row = 1; row <= kScreenRows; ++row) {
        stop.Rows[row] = RowText(row);
        for (int column = 1; column <= kScreenColumns; ++column)
          stop.Attributes[row][column] = AttributeAt(column, row);
      }
      stop.Bells = BellCount();
      // Stored before the next keys are queued, so the stop shows the screen without their effect.
      stops_.push_back(stop);
      QueueKeys(stages_[next_++]);
      return true;
    }
    return inner_->WaitForKey(timeoutMs);
  }
  uint64_t NowMs() override { return inner_->NowMs(); }
  void Sleep(int ms) override { inner_->Sleep(ms); }
  void Bell() override { inner_->Bell(); }
  bool OpenGraphics() override { return inner_->OpenGraphics(); }
  void CloseGraphics() override { inner_->CloseGraphics(); }
  void Shutdown(int exitCode) override { inner_->Shutdown(exitCode); }
  bool VirtualClock() const override { return inner_->VirtualClock(); }

 private:
  Backend* inner_;
  const std::vector<std::string>& stages_;
  std::vector<ScreenStop>& stops_;
  // Starts at 1 because RunInStages queues stage 0 itself.
  size_t next_ = 1;
};

}  // namespace

std::string ScreenStop::Row(int row) const {
  std::string text = Rows[row];
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<ScreenStop> RunInStages(const std::function<void()>& dialog,
                                    const std::vector<std::string>& stages) {
  std::vector<ScreenStop> stops;
  if (!stages.empty()) QueueKeys(stages[0]);
  // Ownership moves to this local variable while the dialog runs, which keeps the inner backend
  // alive until it is put back below.
  std::unique_ptr<Backend> headless = std::move(ActiveBackend);
  ActiveBackend = std::make_unique<StagedBackend>(headless.get(), stages, stops);
  dialog();
  ActiveBackend = std::move(headless);
  return stops;
}

std::string Layout(const std::vector<std::pair<int, std::string>>& cells) {
  std::string row;
  for (const auto& cell : cells) {
    // Pads to the column before the text: a cell at column 28 first brings the row to 27
    // characters. Cells must come in ascending order without overlapping, since resize would also
    // cut a longer row.
    row.resize(static_cast<size_t>(cell.first - 1), ' ');
    row += cell.second;
  }
  return row;
}
