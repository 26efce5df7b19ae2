/*
 * Looks up a script by name and runs the one function that stages it. That function puts the
 * script on a child of the part, creates props with the animation states the script is to play,
 * and stores their animators in the script's fields. It then subscribes small handlers that turn a
 * ball, a catch or a throw into a call on the script. The mirror flag travels along as a sign,
 * applied to sideways positions and to turning angles.
 */
#include "game/navigation/LevelScriptBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/BallSensor.h"
#include "game/levels/Dummy.h"
#include "game/levels/DummyBody.h"
#include "game/levels/Dummy_Lvl2_P4.h"
#include "game/levels/level_4d_2_part1.h"
#include "game/levels/level_4d_2_part3.h"
#include "game/levels/level_4d_2_part4.h"
#include "game/levels/level_4d_2_part5.h"
#include "game/levels/level_4d_3_part1.h"
#include "game/levels/level_4d_3_part2.h"
#include "game/levels/level_4d_3_part3.h"
#include "game/levels/level_4d_3_part4.h"
#include "game/levels/level_4d_3_part5.h"
#include "game/navigation/DummyFigureBuilder.h"
#include "game/navigation/MachineBuilder.h"
#include "game/navigation/ScriptPropLooks.h"

#include <functional>
#include <initializer_list>
#include <map>

namespace LevelScriptBuilder {
namespace {
using engine::Tween;
using engine::Vec3;
constexpr float kPropZ = DummyFigureBuilder::kBrickLaneZ;  // props stand in front, clear of the balls
constexpr engine::Color kProp{0.55f, 0.6f, 0.72f, 1};
constexpr engine::Color kFigure{0.96f, 0.78f, 0.22f, 1};

// Passed to each staging function. Its side multiplies x positions and angles, so the coordinates
// below are all written for the unmirrored part.
struct Staging {
  engine::Scene& scene;
  engine::Transform& part;
  float side;  // -1 when the part is mirrored
};

using Kind = ScriptPropLooks::Kind;

// A prop that turns by `degrees` in each of its states (and back in "Idle").
engine::Animator& Prop(Staging& s, const char* name, Kind kind, Vec3 at, Vec3 size, engine::Color color, float degrees,
                       std::initializer_list<const char*> states) {
  auto& object = s.scene.CreateObject(name, &s.part);
  // On a mirrored part a prop written at x = 1.5 stands at -1.5; y and the lane stay the same.
  object.transform().localPosition = {at.x * s.side, at.y, kPropZ};
  ScriptPropLooks::Dress(object, kind, size, color);
  auto& anims = object.AddComponent<engine::Animator>();
  anims.realTime = false;
  for (const char* state : states) {
    engine::AnimationClip clip{state, 0.6f, false, {}, {}};
    // The angle flips with the part as well: 35 degrees become -35, so a mirrored lever still
    // turns the matching way.
    clip.tweens.push_back({Tween::Property::Rotation, {0, 0, 0}, {0, 0, degrees * s.side}, 1, 1, Tween::Ease::BackOut, {}});
    anims.clips.push_back(clip);
  }
  // Added after the named states, so clips.front() is the first of those; Level3Part5 relies on
  // this.
  anims.clips.push_back({"Idle", 0.4f, false, {{Tween::Property::Rotation, {}, {}, 1, 1, Tween::Ease::SmoothStep, {}}}, {}});
  return anims;
}

// A Prop of fixed size and colour, so a figure has the same clips and mirroring as a lever.
engine::Animator& Figure(Staging& s, const char* name, Vec3 at, float degrees, std::initializer_list<const char*> states) {
  return Prop(s, name, Kind::Figure, at, {0.24f, 0.5f, 0.18f}, kFigure, degrees, states);
}

// A sensor over the part's collector: every ball paid there passes it.
BallSensor& Sensor(Staging& s) {
  auto& object = s.scene.CreateObject("ScriptSensor", &s.part);
  // Centred on the part, so mirroring changes nothing here.
  object.transform().localPosition = {0, -MachineBuilder::kBandHeight + 0.45f, 0};
  auto& shape = object.AddComponent<engine::BoxCollider>();
  // Twice the half depth spans the machine from front to back.
  shape.SetSize({1.0f, 0.3f, MachineBuilder::kHalfDepth * 2});
  // A trigger notices the ball without deflecting it.
  shape.SetTrigger(true);
  object.AddComponent<engine::MeshRenderer>().SetEnabled(false);  // felt, not seen
  return object.AddComponent<BallSensor>();
}

// Null when the part has no dummy; the callers check for that and leave out the wiring that needs
// one.
Dummy* PartDummy(Staging& s) { return s.part.gameObject().GetComponentInChildren<Dummy>(true); }

// The throw is announced by the DummyBody that sits beside the dummy's animator. If the dummy, its
// animator or that body is missing, the step is simply never called.
void OnThrowMoment(Dummy* dummy, std::function<void()> step) {
  if (!dummy || !dummy->anims) return;
  if (auto* body = dummy->anims->GetComponent<DummyBody>()) body->animAction.Subscribe(std::move(step));
}

engine::GameObject& Holder(Staging& s, const char* name) { return s.scene.CreateObject(name, &s.part); }

// The handler keeps a reference to the script component, so the script has to live as long as the
// sensor. Both hang under the same part. The other staging functions depend on this too.
void Level2Part1(Staging& s) {
  auto& script = Holder(s, "level_4d_2_part1").AddComponent<level_4d_2_part1>();
  script.leaverAnims = &Prop(s, "Lever1", Kind::Lever, {-0.9f, -0.8f}, {0.5f, 0.06f, 0.1f}, kProp, 35, {"Action"});
  // The opposite angle makes the two levers turn as mirror images of each other.
  script.leaverAnims2 = &Prop(s, "Lever2", Kind::Lever, {0.9f, -0.8f}, {0.5f, 0.06f, 0.1f}, kProp, -35, {"Action"});
  script.pusherAnims = &Prop(s, "Pusher", Kind::Pusher, {1.5f, -2.0f}, {0.1f, 0.6f, 0.1f}, kProp, 25, {"Action"});
  script.pushDummy1 = &Figure(s, "PushDummy1", {-1.6f, -0.6f}, 20, {level_4d_2_part1::kPushState});
  script.pushDummy2 = &Figure(s, "PushDummy2", {1.7f, -0.6f}, -20, {level_4d_2_part1::kPushTrigger});
  Sensor(s).onBall.Subscribe([&script] { script.AddBall(); });
}

// Three sources drive this script: a catch starts the walk, the throwing moment starts the throw,
// and a ball at the collector brings in the other figure. The slide and the rest come from the
// runner's own clip events.
void Level2Part3(Staging& s) {
  auto& script = Holder(s, "level_4d_2_part3").AddComponent<level_4d_2_part3>();
  auto& runner = Figure(s, "Runner", {1.5f, -1.9f}, 15, {"RunWithBall", "ThrowFromRun", "Slide"});
  script.firstDummyAnims = &runner;
  script.otherDummyAnims = &Figure(s, "OtherDummy", {-1.7f, -1.9f}, -15, {"Action2"});
  // The runner's own moves follow one another: the throw's end starts the slide, the slide's the rest.
  for (auto& clip : runner.clips) {
    // The time is a fraction of the clip: 1 is its end, here after 0.6 s.
    if (clip.state == "ThrowFromRun") clip.events.push_back({1, "slide"});
    if (clip.state == "Slide") clip.events.push_back({1, "idle"});
  }
  runner.onEvent.Subscribe([&script](const std::string& name) {
    if (name == "slide") script.PlaySlide1();
    if (name == "idle") script.PlayIdle();
  });
  Dummy* dummy = PartDummy(s);
  if (dummy) dummy->onCatch.Subscribe([&script] { script.PlayWalk1(); });
  OnThrowMoment(dummy, [&script] { script.PlayThrow1(); });
  Sensor(s).onBall.Subscribe([&script] { script.BringOtherDummy(); });
}

// No sensor here: the dummy's throwing moment is the one trigger wired up.
void Level2Part4(Staging& s) {
  auto& script = Holder(s, "level_4d_2_part4").AddComponent<level_4d_2_part4>();
  script.pusherAnims = &Prop(s, "Pusher", Kind::Pusher, {-1.4f, -1.2f}, {0.1f, 0.6f, 0.1f}, kProp, 25, {"Action"});
  script.pushAnims = &Prop(s, "Push", Kind::Lever, {-1.0f, -1.2f}, {0.4f, 0.1f, 0.1f}, kProp, 15, {"push"});
  script.pushingAnimator = &Figure(s, "Pushed", {-0.5f, -1.2f}, -20, {"Action"});
  Dummy* dummy = PartDummy(s);
  // The props are already built by now, so a part without a dummy still shows them, but nothing
  // here sets them off.
  if (!dummy) return;
  auto& relay = dummy->gameObject().AddComponent<Dummy_Lvl2_P4>();
  OnThrowMoment(dummy, [&relay] { relay.TiggerPush(); });
}

void Level2Part5(Staging& s) {
  auto& script = Holder(s, "level_4d_2_part5").AddComponent<level_4d_2_part5>();
  script.pusherAnim = &Prop(s, "Pusher", Kind::Pusher, {-1.6f, -1.6f}, {0.1f, 0.6f, 0.1f}, kProp, 25, {"Action"});
  script.tachkaAnim = &Prop(s, "Cart", Kind::Cart, {-1.1f, -1.9f}, {0.5f, 0.25f, 0.25f}, kProp, 8, {"Action"});
  // The state name is borrowed from level_4d_2_part1, so changing that constant renames this
  // figure's state too.
  script.dummyTriggerAnim = &Figure(s, "TripDummy", {1.6f, -1.6f}, 25, {level_4d_2_part1::kPushState});
  script.triggerAnim = &Prop(s, "Trigger", Kind::PressurePlate, {1.2f, -2.0f}, {0.3f, 0.06f, 0.1f}, kProp, -30, {"Action"});
  Sensor(s).onBall.Subscribe([&script] { script.PushTachka(); });
}

void Level3Part2(Staging& s) {
  auto& script = Holder(s, "level_4d_3_part2").AddComponent<level_4d_3_part2>();
  script.krutAnims = &Prop(s, "Spinner", Kind::Spinner, {1.5f, -0.8f}, {0.5f, 0.08f, 0.1f}, kProp, 90, {"Spin"});
  script.krutFpeed = 1.5f;
  script.anims = &Prop(s, "Lift", Kind::Platform, {-1.6f, -2.2f}, {0.5f, 0.08f, 0.25f}, kProp, 10, {"Action"});
  script.dummyAnims = &Figure(s, "LiftDummy", {-1.6f, -1.8f}, 20, {"ThrowFromTake"});
  Sensor(s).onBall.Subscribe([&script] { script.AddBall(); });
}

// The cart is a template to be copied and not a Prop: it has no animator, and its x is mirrored by
// hand. The throw follows the dummy's catch, while each ball at the collector replaces the cart.
void Level3Part3(Staging& s) {
  auto& script = Holder(s, "level_4d_3_part3").AddComponent<level_4d_3_part3>();
  auto& cart = s.scene.CreateObject("CartTemplate", &script.transform());
  cart.SetActive(false);
  cart.transform().localPosition = {1.2f * s.side, -2.1f, kPropZ};
  ScriptPropLooks::Dress(cart, Kind::Cart, {0.5f, 0.25f, 0.25f}, kProp);
  script.tachka = &cart;
  script.dummy = PartDummy(s);
  script.takeDummyAnims = &Figure(s, "TakeDummy", {1.7f, -1.7f}, 25, {"ThrowFromTake"});
  if (script.dummy) script.dummy->onCatch.Subscribe([&script] { script.DummyThrow(); });
  Sensor(s).onBall.Subscribe([&script] {
    // One cart per run: the last one rolls on, out of the way.
    if (script.lastTachka) script.lastTachka->SetActive(false);
    script.InstantiateNewTachka();
    script.EnableTachka();
  });
}

// Driven by the catch alone; without a dummy nothing here starts the script.
void Level3Part4(Staging& s) {
  auto& script = Holder(s, "level_4d_3_part4").AddComponent<level_4d_3_part4>();
  script.dummy = PartDummy(s);
  script.takeDummyAnims = &Figure(s, "TakeDummy", {1.7f, -1.7f}, 25, {"ThrowFromTake"});
  if (script.dummy) script.dummy->onCatch.Subscribe([&script] { script.DummyThrow(); });
}

void Level3Part5(Staging& s) {
  auto& script = Holder(s, "level_4d_3_part5").AddComponent<level_4d_3_part5>();
  script.jumpDummyAnims = &Figure(s, "JumpDummy", {-1.7f, -1.8f}, 20, {"Action"});
  script.krutDummyAnims = &Figure(s, "SpinDummy", {1.7f, -1.8f}, -60, {"Action"});
  script.krutSpeed = 2;
  auto& stage = Prop(s, "Stage", Kind::Platform, {0, -2.2f}, {0.9f, 0.08f, 0.25f}, kProp, 6, {"Action"});
  script.myAnims = &stage;
  // The front clip is "Action", so the event fires when the stage's own move ends and both figures
  // then act together.
  stage.clips.front().events.push_back({1, "done"});
  // The event name can be ignored, because "done" is the only event added to this animator here.
  stage.onEvent.Subscribe([&script](const std::string&) {
    script.TriggerJumpDummyAnim("Action");
    script.TriggerKrutDummyAnim("Action");
  });
  Sensor(s).onBall.Subscribe([&script] { script.AddBall(); });
}

// The keys are the names that level files use, so renaming one breaks the files that mention it.
// The table is built once, on the first call.
const std::map<std::string, void (*)(Staging&)>& Scripts() {
  static const std::map<std::string, void (*)(Staging&)> scripts = {
      {"level_4d_2_part1", &Level2Part1}, {"level_4d_2_part3", &Level2Part3}, {"level_4d_2_part4", &Level2Part4},
      {"level_4d_2_part5", &Level2Part5}, {"level_4d_3_part1", [](Staging& s) { Holder(s, "level_4d_3_part1").AddComponent<level_4d_3_part1>(); }},
      {"level_4d_3_part2", &Level3Part2}, {"level_4d_3_part3", &Level3Part3}, {"level_4d_3_part4", &Level3Part4},
      {"level_4d_3_part5", &Level3Part5},
  };
  return scripts;
}
}  // namespace

bool Build(engine::Scene& scene, engine::Transform& part, const std::string& script, bool mirror) {
  const auto it = Scripts().find(script);
  if (it == Scripts().end()) return false;
  // Lives only until this call returns. The handlers subscribed by the staging functions may
  // therefore capture the script or relay, but never the Staging itself.
  Staging staging{scene, part, mirror ? -1.0f : 1.0f};
  it->second(staging);
  return true;
}

}  // namespace LevelScriptBuilder
