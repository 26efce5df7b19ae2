/*
 * Checks that a text script of timed pointer lines becomes input events when played, and that bad
 * text is refused. Parse yields the script or an error message; TakeDue then appends the lines
 * that have come due to the caller's list, so the caller clears the list between calls.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScriptedInputTest, PlaysEachLineOnceWhenItsTimeHasComeInScreenPixels) {
  std::string error;
  auto script = ScriptedInput::Parse("# a click\n\n0.5 100 40 down\n0.6 110 40 move\n0.7 110 40 up\n", error);
  ASSERT_TRUE(script) << error;
  std::vector<InputEvent> out;
  script->TakeDue(400'000, 900'000, 960, out);
  EXPECT_TRUE(out.empty()) << "due by the played clock, not the frame's";
  // At 0.65 s the lines for 0.5 and 0.6 are due and the one for 0.7 is not. With a height of 960,
  // y 40 from the top becomes 920 from the bottom.
  script->TakeDue(650'000, 1'200'000, 960, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].type, InputEventType::PointerDown);
  EXPECT_EQ(out[0].position.x, 100);
  EXPECT_EQ(out[0].position.y, 920) << "window pixels count from the top, screen pixels from the bottom";
  EXPECT_EQ(out[0].timeMicros, 1'200'000) << "stamped with the frame that plays it";
  EXPECT_EQ(out[1].type, InputEventType::PointerMove);
  EXPECT_FALSE(script->finished());
  out.clear();
  script->TakeDue(10'000'000, 10'000'000, 960, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEventType::PointerUp);
  EXPECT_TRUE(script->finished());
  // The list was not cleared, so a size of 1 means that nothing was added.
  script->TakeDue(20'000'000, 20'000'000, 960, out);
  EXPECT_EQ(out.size(), 1u);
}

TEST(ScriptedInputTest, RejectsMalformedLinesNamingTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 2 3 press\n", "line 1"},
      {"1 2 down\n", "line 1"},
      {"1 2 3 down extra\n", "line 1"},
      {"-1 2 3 down\n", "line 1"},
      {"1 2 3 down\n0.5 2 3 up\n", "line 2: earlier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(ScriptedInput::Parse(c.text, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
