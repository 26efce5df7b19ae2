#pragma once
// engine/input/ScriptedInput: pointer presses read from a text file and played back at moments of
// the run, so a window run can be driven without a person (tests, demo recordings, bug repros).
//
// One event a line: `t x y down|move|up`, where t is seconds of the run played so far (the clock
// a timed run counts, which falls behind the wall clock when frames run long) and x, y are
// window pixels from the top-left corner, as they are read off a screenshot. Blank lines and
// lines starting with '#' are skipped. Events must come in time order. The script plays the
// mouse (pointer 0), so a down ... up pair is a click.
#include "engine/input/InputEvent.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptedInput {
 public:
  struct Step {
    int64_t atMicros = 0;
    float x = 0, y = 0;  // window pixels, top-left origin
    InputEventType type = InputEventType::PointerDown;
  };

  // Nothing when a line is malformed or out of order; `error` then names the line.
  static std::optional<ScriptedInput> Parse(std::string_view text, std::string& error);

  // Appends the events due by `playedMicros` that have not been played yet, in screen pixels
  // (bottom-left origin) of a drawable `screenHeight` pixels tall, stamped `frameMicros` (the
  // input system's clock for this frame).
  void TakeDue(int64_t playedMicros, int64_t frameMicros, int screenHeight, std::vector<InputEvent>& out);

  bool finished() const { return next_ >= steps_.size(); }
  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

}  // namespace engine
