// Pointer input: the interface takes its presses first (topmost element wins), the scene hears
// the taps that miss it, and taps, holds and drags are told apart.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SceneTapHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::InputEventType;
using engine::PointerKind;
using engine::Vec2;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes one line per callback, the object's name and then the event, into a log it does not own.
// The callbacks use the pointer unchecked, so it must be set before the first pointer event;
// AddButton does that as soon as it adds the component.
class Heard : public engine::Behaviour<Heard>, public engine::PointerHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown() override { log->push_back(gameObject().name() + " down"); }
  void OnPointerUp(bool inside) override { log->push_back(gameObject().name() + (inside ? " up in" : " up out")); }
  void OnPointerEnter() override { log->push_back(gameObject().name() + " enter"); }
  void OnPointerExit() override { log->push_back(gameObject().name() + " exit"); }
};

// Is registered with the world's scene taps while enabled. Deactivating its object therefore ends
// the taps without destroying it, and the rays gathered so far can still be read.
class TapTaker : public engine::Behaviour<TapTaker>, public engine::SceneTapHandler {
 public:
  std::vector<engine::Ray> taps;
  void OnEnable() override { engine::SceneTaps::Register(gameObject().world(), *this); }
  void OnDisable() override { engine::SceneTaps::Unregister(gameObject().world(), *this); }
  void OnTap(Vec3 origin, Vec3 direction) override { taps.push_back({origin, direction}); }
};

class InputSystemTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    auto& cameraObject = scene().CreateObject("camera");
    cameraObject.transform().localPosition = {0, -1.6f, -9};
    camera = &cameraObject.AddComponent<engine::Camera>();
    taps = &scene().CreateObject("taps").AddComponent<TapTaker>();
    canvas = &scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    input = &world->GetModule<engine::InputSystem>();
  }

  // A button of `size` centred at `at`, in canvas units (here also pixels: the screen is the
  // reference size).
  engine::Button& AddButton(engine::GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    auto& object = Element(parent, name, at, size);
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    // The lambda keeps the name pointer, not a copy of the text, so the characters must outlive
    // the button. The tests pass string literals.
    button.onClick.Subscribe([this, name] { clicks.push_back(name); });
    object.AddComponent<Heard>().log = &log;
    return button;
  }
  engine::GameObject& Element(engine::GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    auto& object = scene().CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors at the parent's (0, 0) corner, the position is measured from that corner,
    // not from the parent's centre. In a 400 wide panel centred at 500 the corner lies at 300, so
    // a child at 100 is centred at 400 on the screen.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return object;
  }
  engine::GameObject& ChildOfCanvas(engine::GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    return Element(parent, name, at, size);
  }

  void Send(InputEventType type, Vec2 at, int id = 0, PointerKind kind = PointerKind::Mouse) {
    // Stamps the event with the fixture's clock but does not advance it. A test that needs time to
    // pass between two events has to move now itself.
    input->Process({type, id, kind, at, now});
  }
  void Tap(Vec2 at, int id = 0, PointerKind kind = PointerKind::Mouse) {
    Send(InputEventType::PointerDown, at, id, kind);
    // The clock counts microseconds, so the press lasts 80 ms, short enough to count as a tap. It
    // is not set back, so later events carry later stamps.
    now += 80'000;
    Send(InputEventType::PointerUp, at, id, kind);
  }

  engine::Camera* camera = nullptr;
  TapTaker* taps = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::InputSystem* input = nullptr;
  std::vector<std::string> clicks;
  std::vector<std::string> log;
  int64_t now = 1'000'000;
};

// The buttons cover 350 to 650 and 450 to 750 on both axes. The point 620 lies in both and goes to
// the one added last, while 420 lies in the first alone.
TEST_F(InputSystemTest, TheLaterOfTwoOverlappingButtonsTakesThePress) {
  AddButton(*canvas, "under", {500, 500}, {300, 300});
  AddButton(*canvas, "over", {600, 600}, {300, 300});
  Tap({620, 620});
  Tap({420, 420});
  EXPECT_THAT(clicks, ElementsAre("over", "under"));
  EXPECT_THAT(taps->taps, IsEmpty());
}

// Both buttons cover the same square, and the one on the default canvas is added last. By age it
// would win, so the click on the popup has to come from the sorting order.
TEST_F(InputSystemTest, ACanvasSortedHigherIsOnTopWhateverItsAge) {
  auto& popup = scene().CreateObject("Popup");
  popup.AddComponent<engine::Canvas>().sortingOrder = 5;
  AddButton(popup, "popup", {500, 500}, {200, 200});
  AddButton(*canvas, "hud", {500, 500}, {200, 200});
  Tap({500, 500});
  EXPECT_THAT(clicks, ElementsAre("popup"));
}

// The cover spans 300 to 700 and the button 400 to 600, so 350 hits the cover alone. The cover has
// no handler, yet its image uses up the press; neither the button below nor the scene hears it.
TEST_F(InputSystemTest, AnImageOnTopShieldsTheButtonAndTheSceneUnlessItLetsHitsThrough) {
  AddButton(*canvas, "button", {500, 500}, {200, 200});
  auto& cover = Element(*canvas, "cover", {500, 500}, {400, 400});
  auto& image = cover.AddComponent<engine::Image>();
  Tap({500, 500});
  Tap({350, 350});  // on the cover only
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(taps->taps, IsEmpty());
  image.raycastTarget = false;
  Tap({500, 500});
  EXPECT_THAT(clicks, ElementsAre("button"));
}

// Adds up clicks over three rounds of the same five taps without clearing the list, so each
// expectation repeats the earlier clicks and adds what the last round brought.
TEST_F(InputSystemTest, OnlyTheTopShownModalTakesPresses) {
  AddButton(*canvas, "opener", {200, 200}, {200, 200});
  auto& lower = Element(*canvas, "lower", {500, 500}, {400, 400});
  lower.AddComponent<engine::Modal>();
  AddButton(lower, "lowerClose", {100, 100}, {100, 100});
  auto& upper = Element(*canvas, "upper", {500, 500}, {200, 200});
  upper.AddComponent<engine::Modal>();
  AddButton(upper, "upperClose", {100, 100}, {100, 100});
  AddButton(*canvas, "later", {900, 1700}, {100, 100});  // drawn after both, outside them
  auto tapAll = [this] {
    // In order, the points hit the opener, lowerClose (300 + 100), upperClose (400 + 100), the
    // later button and bare screen.
    for (Vec2 at : {Vec2{200, 200}, Vec2{400, 400}, Vec2{500, 500}, Vec2{900, 1700}, Vec2{500, 1500}}) Tap(at);
  };
  tapAll();
  EXPECT_THAT(clicks, ElementsAre("upperClose"));
  upper.SetActive(false);
  tapAll();
  EXPECT_THAT(clicks, ElementsAre("upperClose", "lowerClose"));
  EXPECT_THAT(taps->taps, IsEmpty()) << "the scene under a popup hears nothing";
  lower.SetActive(false);
  tapAll();
  EXPECT_THAT(clicks, ElementsAre("upperClose", "lowerClose", "opener", "later"));
  // The three are (400, 400) and (500, 500), where the hidden popups were, and (500, 1500), which
  // had nothing on it from the start.
  EXPECT_EQ(taps->taps.size(), 3u);  // everything else of the screen is scene
}

TEST_F(InputSystemTest, APressOnAButtonsIconGoesToTheButton) {
  auto& button = AddButton(*canvas, "button", {500, 500}, {240, 120});
  // The button's low corner is at (380, 440), which puts the icon's centre at (420, 500), exactly
  // where the tap lands. The icon has an image but no handler, so the press has to pass up to its
  // parent.
  auto& icon = Element(button.gameObject(), "Icon", {40, 60}, {60, 60});
  icon.AddComponent<engine::Image>();
  Tap({420, 500});
  EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(InputSystemTest, ReleasedAfterLeavingTheButtonItDoesNotClick) {
  AddButton(*canvas, "button", {500, 500}, {200, 200});
  Send(InputEventType::PointerDown, {500, 500}, 1, PointerKind::Touch);
  Send(InputEventType::PointerMove, {900, 900}, 1, PointerKind::Touch);
  Send(InputEventType::PointerUp, {900, 900}, 1, PointerKind::Touch);
  EXPECT_THAT(clicks, IsEmpty());
  // A finger has no hover before it lands, so the enter comes with the press. The release is still
  // delivered after the exit, marked as outside, so that a handler can end its pressed state.
  EXPECT_THAT(log, ElementsAre("button enter", "button down", "button exit", "button up out"));
  EXPECT_THAT(taps->taps, IsEmpty()) << "a press that began on the interface never reaches the scene";
}

// The move from (500, 500) to (520, 510) stays within the button and adds no line. Enter and exit
// mark crossings of the edge, not moves, and need no press.
TEST_F(InputSystemTest, TheMouseHoversOverButtons) {
  AddButton(*canvas, "button", {500, 500}, {200, 200});
  Send(InputEventType::PointerMove, {100, 100});
  Send(InputEventType::PointerMove, {500, 500});
  Send(InputEventType::PointerMove, {520, 510});
  Send(InputEventType::PointerMove, {100, 100});
  EXPECT_THAT(log, ElementsAre("button enter", "button exit"));
}

TEST_F(InputSystemTest, ATapOnTheSceneIsTheRayThroughTheMainCamera) {
  AddButton(*canvas, "button", {500, 500}, {200, 200});
  Tap({300, 1400});
  ASSERT_EQ(taps->taps.size(), 1u);
  const engine::Ray expected = camera->ScreenPointToRay({300, 1400});
  EXPECT_NEAR(taps->taps[0].origin.x, expected.origin.x, 1e-5f);
  EXPECT_NEAR(taps->taps[0].origin.y, expected.origin.y, 1e-5f);
  EXPECT_NEAR(taps->taps[0].direction.x, expected.direction.x, 1e-6f);
  EXPECT_NEAR(taps->taps[0].direction.y, expected.direction.y, 1e-6f);
  EXPECT_NEAR(taps->taps[0].direction.z, expected.direction.z, 1e-6f);
  EXPECT_EQ(input->sceneTaps(), 1);
}

TEST_F(InputSystemTest, DragsAndHoldsAreNotTapsButASmallWobbleIs) {
  Send(InputEventType::PointerDown, {300, 300});
  // The offset is (4, -3), a distance of 5 pixels.
  Send(InputEventType::PointerMove, {304, 297});  // within the tap distance
  Send(InputEventType::PointerUp, {304, 297});
  EXPECT_EQ(taps->taps.size(), 1u);

  Send(InputEventType::PointerDown, {300, 300});
  Send(InputEventType::PointerMove, {300, 400});
  // A move of 100 pixels turns the press into a drag, and coming back does not undo it. The tap
  // count therefore stays at the 1 left by the wobble.
  EXPECT_EQ(engine::Input::Pointer(0)->gesture, engine::Gesture::Drag);
  Send(InputEventType::PointerMove, {300, 300});  // back where it began: still a drag
  Send(InputEventType::PointerUp, {300, 300});
  EXPECT_EQ(taps->taps.size(), 1u);

  Send(InputEventType::PointerDown, {300, 300});
  now += 600'000;
  // A pointer held still sends no events, so the start of a frame has to notice that 0.6 s have
  // passed. Without this call the gesture would not yet read as a hold here.
  input->BeginFrame(now);
  EXPECT_EQ(engine::Input::Pointer(0)->gesture, engine::Gesture::Hold);
  Send(InputEventType::PointerUp, {300, 300});
  EXPECT_EQ(taps->taps.size(), 1u);
}

TEST_F(InputSystemTest, FingersAreIndependent) {
  AddButton(*canvas, "button", {500, 500}, {200, 200});
  Send(InputEventType::PointerDown, {500, 500}, 1, PointerKind::Touch);
  // The second finger lands off the button, which spans 400 to 600. Its press belongs to the scene
  // while the first one belongs to the interface, and each is finished by the release with its own
  // id.
  Send(InputEventType::PointerDown, {200, 1500}, 2, PointerKind::Touch);
  EXPECT_EQ(engine::Input::touchCount(), 2);
  Send(InputEventType::PointerUp, {200, 1500}, 2, PointerKind::Touch);
  EXPECT_EQ(taps->taps.size(), 1u);
  EXPECT_TRUE(engine::Button::AnyPressed()) << "the first finger still holds the button";
  Send(InputEventType::PointerUp, {500, 500}, 1, PointerKind::Touch);
  EXPECT_THAT(clicks, ElementsAre("button"));
  // The count is read after a new frame has begun, by which time the lifted fingers are no longer
  // counted.
  input->BeginFrame(now);
  EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(InputSystemTest, LosingFocusCancelsEveryPress) {
  AddButton(*canvas, "button", {500, 500}, {200, 200});
  Send(InputEventType::PointerDown, {500, 500}, 1, PointerKind::Touch);
  Send(InputEventType::PointerDown, {200, 1500}, 2, PointerKind::Touch);
  // The event carries the default id 0, which neither finger uses, yet both presses must end. The
  // releases that follow find nothing to complete, neither a click nor a tap.
  Send(InputEventType::FocusLost, {});
  Send(InputEventType::PointerUp, {500, 500}, 1, PointerKind::Touch);
  Send(InputEventType::PointerUp, {200, 1500}, 2, PointerKind::Touch);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_THAT(taps->taps, IsEmpty());
  EXPECT_FALSE(engine::Button::AnyPressed());
}

TEST_F(InputSystemTest, AButtonDestroyedUnderTheFingerIsLeftAlone) {
  auto& button = AddButton(*canvas, "button", {500, 500}, {200, 200});
  Send(InputEventType::PointerDown, {500, 500});
  // The button reference dangles from here on. The release must not reach the dead object, nor
  // turn into a scene tap, because its press began on the interface.
  world->DestroyImmediate(button.gameObject());
  Send(InputEventType::PointerUp, {500, 500});
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(taps->taps.size(), 0u);
}

TEST_F(InputSystemTest, AHandlerThatIsSwitchedOffHearsNoMore) {
  Tap({300, 300});
  // The handler leaves the registry at once, as the count of 0 shows. The taps pointer stays
  // usable because the object is switched off, not destroyed.
  taps->gameObject().SetActive(false);
  Tap({300, 300});
  EXPECT_EQ(taps->taps.size(), 1u);
  EXPECT_EQ(engine::SceneTaps::count(*world), 0u);
}

}  // namespace
