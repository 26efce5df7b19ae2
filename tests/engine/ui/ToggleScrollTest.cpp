// Toggles and groups of them; scroll views: clamping, normalized position, dragging, clipping.
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiHitTest.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace {
using engine::InputEventType;
using engine::PointerKind;
using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the toggle and scroll tests a canvas to hang elements on. A derived SetUp has to run this
// one first, because Element needs the canvas as a parent.
class UiFixture : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    canvas = &scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // Centred at `at` from `anchor` of the parent, in canvas units (also pixels: the screen is the
  // reference size).
  engine::GameObject& Element(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size) {
    auto& object = scene().CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the element's
    // whole size.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return object;
  }

  // Goes through the Button on the toggle's own object, which AddToggle never adds itself: adding
  // the Toggle has to bring one along.
  static void Click(engine::Toggle& toggle) {
    engine::Button& button = *toggle.GetComponent<engine::Button>();
    button.PointerDown();
    button.PointerUp(true);
  }

  engine::GameObject* canvas = nullptr;
};

class ToggleTest : public UiFixture {
 protected:
  engine::Toggle& AddToggle(const char* name) {
    auto& object = Element(*canvas, name, {0, 0}, {100, 100}, {50, 50});
    object.AddComponent<engine::Image>();
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.graphic = &Element(object, "check", {0.5f, 0.5f}, {}, {20, 20}).AddComponent<engine::Image>();
    // Hidden to match a toggle that starts off, so a test sees the first click switch it on.
    toggle.graphic->SetEnabled(false);
    // The lambda keeps the name's pointer, not a copy, so the name must outlive the toggle; the
    // tests pass string literals.
    toggle.onValueChanged.Subscribe([this, name](bool on) { heard.push_back(std::string(name) + (on ? " on" : " off")); });
    return toggle;
  }
  std::vector<std::string> heard;
};

TEST_F(ToggleTest, AClickFlipsItAndTellsTheNewValue) {
  engine::Toggle& toggle = AddToggle("t");
  Click(toggle);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_TRUE(toggle.graphic->enabled());
  Click(toggle);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(toggle.graphic->enabled());
  toggle.SetIsOn(true, false);  // quietly, as when loading
  EXPECT_TRUE(toggle.isOn());
  // Three changes but two entries: the last one was made with notification off.
  EXPECT_THAT(heard, ElementsAre("t on", "t off"));
}

TEST_F(ToggleTest, NotInteractableItIgnoresClicks) {
  engine::Toggle& toggle = AddToggle("t");
  toggle.interactable = false;
  // Clicked before any frame has run, so the refusal cannot depend on the button having caught up
  // with the toggle's field; its Disabled state is read only after a frame.
  Click(toggle);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_THAT(heard, IsEmpty());
  Frames(1);
  EXPECT_EQ(toggle.GetComponent<engine::Button>()->CurrentState(), engine::Button::State::Disabled);
}

TEST_F(ToggleTest, AGroupKeepsAtMostOneOn) {
  struct Step {
    bool allowSwitchOff;
    int click;
    const char* states;  // on (1) or off (0) for each toggle after the click
  };
  // Each click starts from the states the previous one left. Clicking "c" again changes nothing
  // while switching off is forbidden, and turns the whole group off once it is allowed; the click
  // on "b" then leaves it as the active toggle.
  const Step steps[] = {
      {false, 0, "100"}, {false, 2, "001"}, {false, 2, "001"},  // the one on stays on
      {true, 2, "000"},  {true, 1, "010"},
  };
  auto& group = canvas->AddComponent<engine::ToggleGroup>();
  engine::Toggle* toggles[] = {&AddToggle("a"), &AddToggle("b"), &AddToggle("c")};
  for (engine::Toggle* t : toggles) t->SetGroup(&group);
  for (const Step& s : steps) {
    // Set before the click, since the rule in force at that moment decides whether the lit toggle
    // may go out.
    group.allowSwitchOff = s.allowSwitchOff;
    Click(*toggles[s.click]);
    std::string states;
    for (const engine::Toggle* t : toggles) states += t->isOn() ? '1' : '0';
    EXPECT_EQ(states, s.states) << "click " << s.click;
  }
  EXPECT_EQ(group.ActiveToggle(), toggles[1]);
}

class ScrollViewTest : public UiFixture {
 protected:
  void SetUp() override {
    // Creates the canvas that the viewport is attached to.
    UiFixture::SetUp();
    // A 200 x 200 viewport over (100, 100)-(300, 300), content 400 x 600 from its top-left corner.
    viewport = &Element(*canvas, "viewport", {0, 0}, {200, 200}, {200, 200});
    scroll = &viewport->AddComponent<engine::ScrollView>();
    content = &Element(*viewport, "content", {0, 1}, {}, {400, 600});
    rect = content->GetComponent<engine::RectTransform>();
    // Pivot and anchor are both the top-left corner, so a position of (0, 0) lines the content up
    // with the viewport's corner and anchoredPosition reads directly as the scroll offset.
    rect->pivot = {0, 1};
    scroll->content = rect;
    LayOut();
  }
  // A hit test whose answer is dropped: it is run for the layout it brings about, so the
  // rectangles are placed before a test scrolls.
  void LayOut() { hits.Find(*world, {}); }

  engine::UiHitTest hits;
  engine::GameObject* viewport = nullptr;
  engine::GameObject* content = nullptr;
  engine::RectTransform* rect = nullptr;
  engine::ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, TheContentStopsAtBothEnds) {
  EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 1}));  // left, top
  struct Step {
    Vec2 by, position, normalized;
  };
  // The content can travel 400 - 200 = 200 sideways and 600 - 200 = 400 up, so x stays in -200..0
  // and y in 0..400. Normalized y runs the other way, with 1 at the top: the last step gives 30 /
  // 200 = 0.15 and 1 - 40 / 400 = 0.9.
  const Step steps[] = {
      {{-1000, 0}, {-200, 0}, {1, 1}},
      {{1000, 0}, {0, 0}, {0, 1}},
      {{0, 1000}, {0, 400}, {0, 0}},
      {{0, -1000}, {0, 0}, {0, 1}},
      {{-30, 40}, {-30, 40}, {0.15f, 0.9f}},
  };
  for (const Step& s : steps) {
    // Moves on from where the previous step stopped; a clamped step leaves no excess behind, so
    // 1000 back from -200 ends at 0.
    scroll->ScrollBy(s.by);
    EXPECT_EQ(rect->anchoredPosition, s.position) << s.by.x << ", " << s.by.y;
    EXPECT_NEAR(scroll->normalizedPosition().x, s.normalized.x, 1e-5f);
    EXPECT_NEAR(scroll->normalizedPosition().y, s.normalized.y, 1e-5f);
  }
}

TEST_F(ScrollViewTest, NormalizedPositionRoundTrips) {
  for (const Vec2 n : {Vec2{0.25f, 0.75f}, Vec2{1, 0}, Vec2{0.5f, 0.5f}}) {
    scroll->SetNormalizedPosition(n);
    EXPECT_NEAR(scroll->normalizedPosition().x, n.x, 1e-5f);
    EXPECT_NEAR(scroll->normalizedPosition().y, n.y, 1e-5f);
  }
  scroll->SetNormalizedPosition({0.25f, 0.75f});
  // A quarter of the 200 sideways is 50 to the left, and 0.75 from the bottom is a quarter of the
  // 400 down from the top, 100.
  EXPECT_EQ(rect->anchoredPosition, (Vec2{-50, 100}));
}

TEST_F(ScrollViewTest, ADragMovesTheContentByItsDeltaAndClicksNothing) {
  // Covers the viewport exactly, 100..300 both ways, so the press at (200, 200) lands on its
  // button.
  auto& item = Element(*content, "item", {0, 1}, {100, -100}, {200, 200});
  item.AddComponent<engine::Image>();
  int clicks = 0;
  item.AddComponent<engine::Button>().onClick.Subscribe([&clicks] { ++clicks; });
  auto& input = world->GetModule<engine::InputSystem>();
  int64_t now = 1'000'000;
  // Each event is stamped 16 000 later than the one before, so the times rise as they would in
  // real input.
  const auto send = [&](InputEventType type, Vec2 at) { input.Process({type, 1, PointerKind::Touch, at, now += 16'000}); };
  send(InputEventType::PointerDown, {200, 200});
  send(InputEventType::PointerMove, {150, 250});
  EXPECT_TRUE(scroll->isDragging());
  send(InputEventType::PointerMove, {140, 260});
  send(InputEventType::PointerUp, {140, 260});
  EXPECT_FALSE(scroll->isDragging());
  // The move that starts the drag counts too: (-50, 50) and then (-10, 10) make (-60, 60).
  EXPECT_EQ(rect->anchoredPosition, (Vec2{-60, 60}));
  // The item has moved along with the finger, so the release is still over its button; it is the
  // drag that keeps this from being a click.
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, ReleasedMovingItCoastsAndSlowsDown) {
  // The whole drag happens between two frames, so the speed is read only after one has run. Ten
  // units up from the top is far from the end at 400, which leaves the content room to coast.
  scroll->OnBeginDrag();
  scroll->OnDrag({0, 10});
  scroll->OnEndDrag();
  Frames(1);
  const float speed = scroll->velocity().y;
  EXPECT_GT(speed, 0);
  const float before = rect->anchoredPosition.y;
  Frames(5);
  EXPECT_GT(rect->anchoredPosition.y, before);
  EXPECT_LT(scroll->velocity().y, speed);
}

TEST_F(ScrollViewTest, ChildrenAreClippedToTheViewport) {
  // Half out of the viewport's right edge (200..400 of 100..300), and wholly out of it.
  Element(*content, "half", {0, 1}, {200, -100}, {200, 100}).AddComponent<engine::Image>();
  // Its centre lies at x = 100 + 300 = 400, so it spans 350..450, past the viewport's edge at 300.
  Element(*content, "out", {0, 1}, {300, -50}, {100, 100}).AddComponent<engine::Image>();
  engine::UiBatcher batcher;
  engine::UiDrawList list;
  batcher.Build(*world, list);
  // One quad, from "half" alone: the element wholly outside adds no vertices. Stopping here on any
  // other count also keeps the searches below from dereferencing the end of an empty list.
  ASSERT_EQ(list.vertices.size(), 4u);
  const auto [minX, maxX] = std::minmax_element(list.vertices.begin(), list.vertices.end(),
                                                [](const auto& a, const auto& b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(list.vertices.begin(), list.vertices.end(),
                                                [](const auto& a, const auto& b) { return a.y < b.y; });
  EXPECT_EQ(minX->x, 200);
  EXPECT_EQ(maxX->x, 300);
  // The cut touches only x: the centre is at y = 300 - 100 = 200, and a height of 100 gives
  // 150..250, well inside the viewport.
  EXPECT_EQ(minY->y, 150);
  EXPECT_EQ(maxY->y, 250);
  EXPECT_EQ(maxX->localX, 0);  // cut at the shape's middle: the shape keeps its full size
}

}  // namespace
