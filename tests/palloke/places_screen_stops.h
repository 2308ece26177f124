// Runs a dialog with its keys in stages, recording the screen each time the
// keys of a stage are used up and the dialog waits for more: so the
// screens between keys (hits, questions) can be checked in-process.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ScreenStop {
  std::string Rows[26];  // UTF-8 text of rows 1..25, 80 characters each
  int Attributes[26][81];
  int Bells;             // bells sounded so far
  std::string Row(int row) const;  // text with trailing blanks cut
};

// Queues stages[0], runs `dialog`; whenever the keys run out, records a
// stop and queues the next stage: stop i is the screen when the keys of
// stage i are used up (an empty first stage shows the first question).
// After the last stage the headless rule holds (the test program ends with
// code 3), so give the dialog all its keys.
std::vector<ScreenStop> RunInStages(const std::function<void()>& dialog,
                                    const std::vector<std::string>& stages);

// A screen row made of texts at their columns (1-based), as Row() gives it.
std::string Layout(const std::vector<std::pair<int, std::string>>& cells);
