/*
 * Turns a text script into a time-ordered list of mouse steps, then hands them out as input events
 * while the run advances. Parse gives up at the first bad line, so a script is either complete or
 * absent. TakeDue moves a cursor forward through the list, which works because Parse has enforced
 * the order.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {

std::optional<ScriptedInput> ScriptedInput::Parse(std::string_view text, std::string& error) {
  ScriptedInput script;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    double seconds = 0;
    float x = 0, y = 0;
    std::string kind, rest;
    // Exactly four fields are accepted: the second read must fail, so a trailing fifth word makes
    // the line malformed.
    const bool read = static_cast<bool>(fields >> seconds >> x >> y >> kind) && !(fields >> rest);
    Step step{static_cast<int64_t>(std::llround(seconds * 1e6)), x, y, InputEventType::PointerDown};
    if (kind == "move") step.type = InputEventType::PointerMove;
    if (kind == "up") step.type = InputEventType::PointerUp;
    const bool known = kind == "down" || kind == "move" || kind == "up";
    if (!read || !known || seconds < 0 || !std::isfinite(seconds)) {
      error = "line " + std::to_string(number) + ": expected `seconds x y down|move|up`";
      return std::nullopt;
    }
    // Equal times pass, so a down and an up may share a moment and play in file order.
    if (!script.steps_.empty() && step.atMicros < script.steps_.back().atMicros) {
      error = "line " + std::to_string(number) + ": earlier than the line before";
      return std::nullopt;
    }
    script.steps_.push_back(step);
  }
  return script;
}

void ScriptedInput::TakeDue(int64_t playedMicros, int64_t frameMicros, int screenHeight,
                            std::vector<InputEvent>& out) {
  // The cursor outlives the call, so a step is played once. Steps at 100,000 and 150,000 both come
  // out when playedMicros is 160,000; one at exactly 160,000 would too.
  for (; next_ < steps_.size() && steps_[next_].atMicros <= playedMicros; ++next_) {
    const Step& s = steps_[next_];
    InputEvent e;
    e.type = s.type;
    e.pointerId = 0;
    e.kind = PointerKind::Mouse;
    // Flips the vertical axis: on a 720 pixel tall drawable, y 20 from the top becomes 700 from
    // the bottom.
    e.position = {s.x, static_cast<float>(screenHeight) - s.y};
    // Stamped with the frame's time, not the script's: the input system measures holds and
    // taps against the frame clock, and a late frame must not turn a click into a hold.
    e.timeMicros = frameMicros;
    out.push_back(e);
  }
}

}  // namespace engine
