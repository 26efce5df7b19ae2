/*
 * Builds a tree of game objects from a prop's JSON: collider, drawn shape, animation clips, helper
 * components and what a ball sets off. Build hands the data to Prop, which calls itself for
 * children and passes the same part and mirror flag all the way down. Steps in Prop lean on
 * earlier ones: the look copies the collider's size, helpers look for the Animator and the
 * children, and the ball calls look for the helpers. Helpers are found by name in one table, and
 * names it lacks are logged and skipped. Cameras are aimed at in a separate pass, AimAtCamera,
 * over the whole scene.
 */
#include "game/navigation/PropBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ColorText.h"
#include "game/levels/BallSensor.h"
#include "game/levels/PlayAnimFromNormalizedTime.h"
#include "game/navigation/KindLooks.h"
#include "game/navigation/PlaneData.h"
#include "game/navigation/MachineBuilder.h"
#include "game/scene_helpers/AddMaterialToChildren.h"
#include "game/scene_helpers/AnimJoint.h"
#include "game/scene_helpers/AnimOnLeftRight.h"
#include "game/scene_helpers/AnimTrigger.h"
#include "game/scene_helpers/AnimatorNormilizedTimeAtStart.h"
#include "game/scene_helpers/AutoMover.h"
#include "game/scene_helpers/AverageMeshNormals.h"
#include "game/scene_helpers/CenterOfMass.h"
#include "game/scene_helpers/CopyInstantiate.h"
#include "game/scene_helpers/CopyPos.h"
#include "game/scene_helpers/Destroyer.h"
#include "game/scene_helpers/DelayedComponentEnable.h"
#include "game/scene_helpers/LookAtOneAxis.h"
#include "game/scene_helpers/LoockAtCamera.h"
#include "game/scene_helpers/MeshCombiner.h"
#include "game/scene_helpers/PlayAnimInRandomDelay.h"
#include "game/scene_helpers/Rotator.h"
#include "game/scene_helpers/RotatorAdditive.h"
#include "game/scene_helpers/RotatorInWorlsDpase.h"
#include "game/scene_helpers/RotatorKinematic.h"
#include "game/scene_helpers/RotatorTowards.h"
#include "game/scene_helpers/SaveGlobalRotByAxis.h"
#include "game/scene_helpers/SaveLocalPosRelativeToParent.h"
#include "game/scene_helpers/SaveWorldRotation.h"
#include "game/scene_helpers/StepRotator.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PropBuilder {
namespace {
using engine::Vec3;
using nlohmann::json;

// Read each time a helper is about to be added. While it is off, the two mesh helpers below are
// passed over without an error, since their names are still known ones.
bool meshTools = true;
bool IsMeshTool(const std::string& helper) { return helper == "MeshCombiner" || helper == "AverageMeshNormals"; }

Vec3 Vector(const json& data, const char* field, Vec3 fallback) {
  // Fetched as plain json first, so a field of the wrong type gives the fallback instead of a
  // conversion exception.
  const json v = data.value(field, json());
  if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number()) return fallback;
  // Two numbers are enough; the third then comes from the fallback. A size of [1, 2] with the
  // fallback {0.3, 0.3, 0.1} reads as {1, 2, 0.1}.
  return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 && v[2].is_number() ? v[2].get<float>() : fallback.z};
}

// Turns in the machine's plane run the other way in a mirrored part.
Vec3 Spin(const json& data, const char* field, Vec3 fallback, bool mirror) {
  // The fallback goes through the same flip as a value from the file, so callers pass it
  // unmirrored: {0, 0, 90} comes back as {0, 0, -90} in a mirrored part.
  Vec3 v = Vector(data, field, fallback);
  // A reflection along x reverses turns about y and z but leaves turns about x as they are.
  if (mirror) v.y = -v.y, v.z = -v.z;
  return v;
}

// Accepts one number or an array of exactly two; an array of one or three gives the fallback.
MinMaxSlider Range(const json& data, const char* field, MinMaxSlider fallback) {
  const json v = data.value(field, json());
  if (v.is_number()) return {v.get<float>()};
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) return {v[0].get<float>(), v[1].get<float>()};
  return fallback;
}

// A missing or unknown name gives the ease-in-out curve. These names differ from the ones Ease
// takes: "overshoot" belongs here, "backOut" there.
EasingCurve Curve(const json& data, const char* field) {
  const std::string name = data.value(field, std::string("easeInOut"));
  if (name == "linear") return EasingCurve::Linear();
  if (name == "overshoot") return EasingCurve::Overshoot();
  return EasingCurve::EaseInOut();
}

engine::Tween::Ease Ease(const std::string& name) {
  if (name == "linear") return engine::Tween::Ease::Linear;
  if (name == "backOut") return engine::Tween::Ease::BackOut;
  return engine::Tween::Ease::SmoothStep;
}

// A mirrored part plays its clips mirrored too: moves along x and turns in the machine's plane
// run the other way, or its animated pieces would leave the part (a wave's crests drifting out
// through the wall).
engine::Tween TweenOf(const json& t, bool mirror) {
  engine::Tween tween;
  const std::string property = t.value("property", std::string("scale"));
  // A property that is neither "rotation" nor "position" counts as scale, misspelt names included.
  tween.property = property == "rotation"   ? engine::Tween::Property::Rotation
                   : property == "position" ? engine::Tween::Property::Position
                                            : engine::Tween::Property::Scale;
  // Stands in for a missing end of the tween, and for a missing z. A scale tween with only "to":
  // [1.2, 1.2] runs from {1, 1, 1} to {1.2, 1.2, 1}; with zeros here it would start from nothing
  // and flatten the depth.
  const Vec3 rest = tween.property == engine::Tween::Property::Scale ? Vec3{1, 1, 1} : Vec3{};
  if (tween.property == engine::Tween::Property::Rotation) {
    tween.from = Spin(t, "from", rest, mirror);
    tween.to = Spin(t, "to", rest, mirror);
  } else {
    tween.from = Vector(t, "from", rest);
    tween.to = Vector(t, "to", rest);
    // Only x changes sign for a move, so {0.5, 1, 0} becomes {-0.5, 1, 0}. Scale tweens are left
    // alone, because a negative size would turn the piece inside out.
    if (mirror && tween.property == engine::Tween::Property::Position) tween.from.x = -tween.from.x, tween.to.x = -tween.to.x;
  }
  tween.ease = Ease(t.value("ease", std::string("smooth")));
  tween.target = t.value("target", std::string());
  return tween;
}

// Clips run on game time: a machine frozen by the idle screen stands still, props included.
void Clips(engine::GameObject& prop, const json& clips, bool mirror) {
  // This is where a prop gets its Animator, so it has to run before States and before the helpers
  // that fetch one.
  auto& animator = prop.AddComponent<engine::Animator>();
  animator.realTime = false;
  for (const json& c : clips) {
    if (!c.is_object()) continue;
    engine::AnimationClip clip;
    clip.state = c.value("state", std::string("Idle"));
    clip.length = c.value("length", 0.5f);
    clip.loop = c.value("loop", false);
    const json tweens = c.value("tweens", json::array());
    for (const json& t : tweens) {
      // Entries that are not objects are skipped, here and for clips and events, because value()
      // throws on anything but an object.
      if (t.is_object()) clip.tweens.push_back(TweenOf(t, mirror));
    }
    const json events = c.value("events", json::array());
    for (const json& e : events) {
      if (e.is_object()) clip.events.push_back({e.value("time", 1.0f), e.value("name", std::string())});
    }
    animator.clips.push_back(std::move(clip));
  }
}

// "entry" is the state every enable starts in; "onBool" the states a bool enters.
void States(engine::GameObject& prop, const json& data) {
  auto* animator = prop.GetComponent<engine::Animator>();
  // A prop without "clips" has no Animator, so its "entry" and "onBool" are ignored.
  if (!animator) return;
  animator->entryState = data.value("entry", animator->entryState);
  const json bools = data.value("onBool", json::array());
  for (const json& b : bools) {
    if (!b.is_object()) continue;
    animator->boolStates.push_back(
        {b.value("bool", std::string()), b.value("true", std::string()), b.value("false", std::string())});
  }
}

// An ink outline per width and colour, shared by every prop that asks for it.
const std::shared_ptr<engine::Material>& Outline(float width, engine::Color ink) {
  // Lives until the program ends, so inks are shared between scenes as well as between props.
  static std::vector<std::shared_ptr<engine::Material>> inks;
  for (const auto& m : inks) {
    // Width and colour must match exactly; the smallest difference makes a new material.
    if (m->outline == width && m->color == ink) return m;
  }
  auto material = std::make_shared<engine::Material>();
  material->name = "Outline";
  material->outline = width;
  material->color = ink;
  material->unlit = true;
  // The reference points into the vector, and a later call that adds an ink may move its elements.
  // Callers should copy the shared pointer at once rather than hold on to the reference.
  return inks.emplace_back(std::move(material));
}

using HelperAdder = std::function<void(engine::GameObject&, const json&, bool mirror, engine::Transform& part)>;

// Looks at direct children only, not deeper. The first of several with the same name wins, and
// null means there is none.
engine::Transform* Named(engine::Transform& part, const std::string& name) {
  for (engine::Transform* child : part.children()) {
    if (child->gameObject().name() == name) return child;
  }
  return nullptr;
}

// Maps the helper names used in part files to functions that add and set up the component. Built
// on the first call and then kept. Many entries pass the new component's own value as the default,
// so a setting left out of the file keeps what the component's class gives it. A new helper needs
// an entry here, and its own handling of the mirror flag if it moves or turns sideways.
const std::map<std::string, HelperAdder>& Helpers() {
  static const std::map<std::string, HelperAdder> helpers = {
      {"Rotator", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         // Mirroring reverses the sign, so the default of 45 becomes -45.
         o.AddComponent<Rotator>().speed = d.value("spin", 45.0f) * (m ? -1.0f : 1.0f);
       }},
      {"RotatorKinematic", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         o.AddComponent<RotatorKinematic>().rot = Spin(d, "rot", {0, 0, 90}, m);
       }},
      {"RotatorInWorlsDpase", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         o.AddComponent<RotatorInWorlsDpase>().dir = Spin(d, "dir", {0, 0, 45}, m);
       }},
      {"RotatorAdditive", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         auto& r = o.AddComponent<RotatorAdditive>();
         // Only the axis is mirrored. Negating the speed as well would reverse the direction
         // twice.
         r.rotateAxis = Spin(d, "rotateAxis", r.rotateAxis, m);
         r.speed = d.value("speed", r.speed);
         r.speedIncrMul = d.value("speedIncrMul", r.speedIncrMul);
         r.steps = d.value("steps", r.steps);
       }},
      {"RotatorTowards", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         auto& r = o.AddComponent<RotatorTowards>();
         // The direction carries the mirroring here too, so the angle is read as it stands.
         r.dir = Spin(d, "dir", r.dir, m);
         r.angle = d.value("angle", r.angle);
         r.speed = d.value("speed", r.speed);
       }},
      {"StepRotator", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         auto& r = o.AddComponent<StepRotator>();
         r.dir = Spin(d, "dir", r.dir, m);
         r.angle = d.value("angle", r.angle);
         r.delay = d.value("delay", r.delay);
       }},
      {"AutoMover", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         auto& a = o.AddComponent<AutoMover>();
         // Prop has already placed and mirrored the object, so this is its final resting place and
         // only the travel still needs mirroring. A prop at [2, 0] with travel [1, 0] goes from x
         // 2 to 3, or from -2 to -3 when mirrored.
         a.bPos = o.transform().localPosition;
         Vec3 travel = Vector(d, "travel", {});
         if (m) travel.x = -travel.x;
         a.fPos = a.bPos + travel;
         a.fTravellTime = d.value("fTravellTime", a.fTravellTime);
         a.bTravellTime = d.value("bTravellTime", a.bTravellTime);
         a.fStayTime = d.value("fStayTime", a.fStayTime);
         a.bStayTime = d.value("bStayTime", a.bStayTime);
         a.startDelay = d.value("startDelay", a.startDelay);
         a.fTravellCurve = Curve(d, "fTravellCurve");
         a.bTravellCurve = Curve(d, "bTravellCurve");
       }},
      {"AnimJoint", [](engine::GameObject& o, const json&, bool, engine::Transform&) { o.AddComponent<AnimJoint>(); }},
      {"AnimTrigger", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         o.AddComponent<AnimTrigger>().key = d.value("key", std::string());
       }},
      {"AnimatorNormilizedTimeAtStart", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         o.AddComponent<AnimatorNormilizedTimeAtStart>().time = d.value("time", 0.0f);
       }},
      {"PlayAnimFromNormalizedTime", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         o.AddComponent<PlayAnimFromNormalizedTime>().time = d.value("time", 0.0f);
       }},
      {"PlayAnimInRandomDelay", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         auto& p = o.AddComponent<PlayAnimInRandomDelay>();
         p.key = d.value("key", std::string());
         p.startDelay = Range(d, "startDelay", p.startDelay);
         p.delay = Range(d, "delay", p.delay);
       }},
      {"DelayedComponentEnable", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         auto& delayed = o.AddComponent<DelayedComponentEnable>();
         delayed.seconds = d.value("seconds", delayed.seconds);
         // Prop runs Clips before the helpers, so an Animator made from "clips" is already there.
         // It is switched off now to keep it from playing before the delay is over; without clips
         // the pointer stays null.
         delayed.animator = o.GetComponent<engine::Animator>();
         if (delayed.animator) delayed.animator->SetEnabled(false);
       }},
      {"LoockAtCamera", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         o.AddComponent<LoockAtCamera>().lookDir = Vector(d, "lookDir", {0, 0, 1});
       }},
      {"LookAtOneAxis", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         auto& look = o.AddComponent<LookAtOneAxis>();
         look.customAxis = d.value("customAxis", false);
         look.newSystem = d.value("newSystem", false);
         look.axises = Vector(d, "axises", look.axises);
       }},
      {"CopyPos", [](engine::GameObject& o, const json& d, bool, engine::Transform& part) {
         // Searches the part's direct children, not the prop's own. The search happens during the
         // build, so the target must have been built before this prop; otherwise the target is
         // null.
         o.AddComponent<CopyPos>().target = Named(part, d.value("target", std::string()));
       }},
      {"SaveWorldRotation", [](engine::GameObject& o, const json&, bool, engine::Transform&) { o.AddComponent<SaveWorldRotation>(); }},
      {"SaveGlobalRotByAxis", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         auto& s = o.AddComponent<SaveGlobalRotByAxis>();
         s.x = d.value("x", false), s.y = d.value("y", false), s.z = d.value("z", false);
       }},
      {"SaveLocalPosRelativeToParent", [](engine::GameObject& o, const json&, bool, engine::Transform&) {
         o.AddComponent<SaveLocalPosRelativeToParent>();
       }},
      {"AnimOnLeftRight", [](engine::GameObject& o, const json&, bool m, engine::Transform&) {
         // The component gets the flag itself, as there is no setting here whose sign could be
         // flipped.
         o.AddComponent<AnimOnLeftRight>().mirrored = m;
       }},
      {"CenterOfMass", [](engine::GameObject& o, const json& d, bool m, engine::Transform&) {
         Vec3 center = Vector(d, "center", {});
         if (m) center.x = -center.x;
         o.AddComponent<CenterOfMass>().center = center;
       }},
      {"CopyInstantiate", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         // Unlike CopyPos, this searches the prop's own children. They are built before the
         // helpers, so the origin is found even when it is a template that has already been made
         // inactive.
         engine::Transform* origin = Named(o.transform(), d.value("origin", std::string()));
         o.AddComponent<CopyInstantiate>().origin = origin ? &origin->gameObject() : nullptr;
       }},
      {"Destroyer", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         o.AddComponent<Destroyer>().onClipEvent = d.value("onClipEvent", std::string());
       }},
      // A static set piece of many pieces drawn as one mesh, merged once the scene stands.
      {"MeshCombiner", [](engine::GameObject& o, const json&, bool, engine::Transform&) {
         auto& combiner = o.AddComponent<MeshCombiner>();
         // The merged mesh gets an object of its own under the prop, so it moves with the prop.
         // All pieces end up with the one solid material.
         combiner.targetObj = &o.scene().CreateObject("Combined", &o.transform());
         combiner.material = KindLooks::Solid();
         combiner.buildAtStart = true;
       }},
      // Smoothed normals baked for an ink outline drawn round every piece under the prop.
      {"AverageMeshNormals", [](engine::GameObject& o, const json& d, bool, engine::Transform&) {
         o.AddComponent<AverageMeshNormals>();
         // The first default serves a missing "ink", the second a colour that cannot be parsed.
         // They are nearly the same: #1E1A33 is about 0.118, 0.102, 0.2.
         const auto ink = engine::ParseColor(d.value("ink", std::string("#1E1A33"))).value_or(engine::Color{0.12f, 0.1f, 0.2f, 1});
         o.AddComponent<AddMaterialToChildren>().material = Outline(d.value("outline", 0.02f), ink);
       }},
  };
  return helpers;
}

// Drawn at its collider's size where it has one, so what balls meet is what the player sees.
void Look(engine::GameObject& prop, const json& data) {
  const std::string shape = data.value("shape", std::string("box"));
  // Shape must have run by now. With a collider the drawn size is the collider's, and "size"
  // counts only if Shape used it; without one, "size" is read here.
  const auto* box = prop.GetComponent<engine::BoxCollider>();
  const Vec3 size = box ? box->size() : Vector(data, "size", {0.3f, 0.3f, 0.1f});
  if (shape == "none") {
    // An unseen region: a renderer that never draws keeps the machine's looks from dressing it.
    KindLooks::Look(prop, KindLooks::Glass(), engine::PrimitiveType::Box, size, engine::Color::White());
    // Used without a null check, so this relies on KindLooks::Look having given the prop a
    // renderer.
    prop.GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    return;
  }
  // A missing colour gives the pale default, while one that cannot be parsed gives white.
  const auto color = engine::ParseColor(data.value("color", std::string("#C8D2E6"))).value_or(engine::Color::White());
  const auto& material = data.value("glow", false) ? KindLooks::Glow() : KindLooks::Solid();
  // Affects drawing only: the collider that Shape adds is a box even for a cylinder or a sphere.
  // Unknown names draw a box.
  const engine::PrimitiveType type = shape == "cylinder" ? engine::PrimitiveType::Cylinder
                                     : shape == "sphere" ? engine::PrimitiveType::Sphere
                                                         : engine::PrimitiveType::Box;
  KindLooks::Look(prop, material, type, size, color);
}

// "solid" pushes balls, "trigger" only feels them; a body makes a moving solid push properly.
void Shape(engine::GameObject& prop, const json& data) {
  const std::string collider = data.value("collider", std::string("none"));
  // Leaves before any body is added, so "kinematic" and "free" have no effect on a prop without a
  // collider.
  if (collider == "none") return;
  // "collide" wins over "size", which wins over the default. Look then draws at the same size, so
  // giving "collide" changes the picture as well.
  const Vec3 size = Vector(data, "collide", Vector(data, "size", {0.3f, 0.3f, MachineBuilder::kHalfDepth * 2}));
  auto& box = prop.AddComponent<engine::BoxCollider>();
  // The depth from the file is dropped for the machine's full depth, so a ball cannot pass in
  // front of or behind the prop. A size of [1, 0.2, 0.1] collides as 1 by 0.2 by twice kHalfDepth.
  box.SetSize({size.x, size.y, MachineBuilder::kHalfDepth * 2});
  // Any value other than "none" and "trigger" makes a solid collider.
  box.SetTrigger(collider == "trigger");
  // Checked first, so a prop with both settings is kinematic and its "free" is ignored. With
  // neither, the collider has no body of its own.
  if (data.value("kinematic", false)) {
    auto& body = prop.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
  } else if (data.contains("free")) {
    // Free to turn in the machine's plane about its centre of mass, held in place: a piece on a
    // pin, which balls set turning (CenterOfMass puts the pin where the piece needs it).
    const json free = data.value("free", json::object());
    auto& body = prop.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    // An empty "free" object is enough, as mass and angular drag both default to 1.
    body.SetMass(free.value("mass", 1.0f));
    body.SetAngularDrag(free.value("angularDrag", 1.0f));
    using C = engine::Rigidbody::Constraints;
    // Locks all three positions and two of the three rotations, leaving only the turn about z.
    body.SetConstraints(C::FreezePositionX | C::FreezePositionY | C::FreezePositionZ | C::FreezeRotationX |
                        C::FreezeRotationY);
  }
}

// "Op" calls this prop's own helper, "Child:Op" the helper of its child of that name.
void Calls(engine::GameObject& prop, const json& data) {
  const json calls = data.value("onBall", json::array());  // a copy: the loop outlives no temporary
  if (!calls.is_array() || calls.empty()) return;
  // Added only when there is something to call. FirstBall, which runs later, picks up this same
  // sensor.
  auto& sensor = prop.AddComponent<BallSensor>();
  for (const json& call : calls) {
    // An entry that is not a string becomes an empty name, matches no operation and ends up in the
    // error log.
    std::string name = call.is_string() ? call.get<std::string>() : std::string();
    engine::GameObject* on = &prop;
    // Splits at the first colon: "Wheel:Play" gives the child "Wheel" and the operation "Play".
    // Without a colon the prop itself is meant.
    if (const auto colon = name.find(':'); colon != std::string::npos) {
      engine::Transform* child = Named(prop.transform(), name.substr(0, colon));
      // A child that does not exist leaves this null, which makes the four lookups below null and
      // leads to the log message.
      on = child ? &child->gameObject() : nullptr;
      name = name.substr(colon + 1);
    }
    // These lookups find only helpers that have already been added, which is why Prop calls this
    // after its own helpers and after its children are complete.
    auto* rotor = on ? on->GetComponent<RotatorAdditive>() : nullptr;
    auto* towards = on ? on->GetComponent<RotatorTowards>() : nullptr;
    auto* trigger = on ? on->GetComponent<AnimTrigger>() : nullptr;
    auto* spinner = on ? on->GetComponent<Rotator>() : nullptr;
    if (name == "AddSpeed" && rotor) {
      // The subscriptions keep plain pointers, so the component called must live as long as the
      // sensor.
      sensor.onBall.Subscribe([rotor] { rotor->AddSpeed(); });
    } else if (name == "RotateTowards" && towards) {
      sensor.onBall.Subscribe([towards] { towards->RotateTowards(); });
    } else if (name == "Play" && trigger) {
      sensor.onBall.Subscribe([trigger] { trigger->Play(); });
    } else if (name == "ResetRot" && spinner) {
      sensor.onBall.Subscribe([spinner] { spinner->ResetRot(); });
    } else {
      // Reached for an unknown operation and also for a known one whose helper is absent, such as
      // "Play" without an AnimTrigger. The other calls are still connected.
      engine::log::Error("part prop \"" + prop.name() + "\": no operation \"" + call.dump() + "\" for a ball to call");
    }
  }
}

// "onFirstBall": what the first ball through the region does, once a visit: "Copy" makes the
// prop's CopyInstantiate copy, "Hide" stops drawing the prop itself.
void FirstBall(engine::GameObject& prop, const json& data) {
  const json calls = data.value("onFirstBall", json::array());
  if (!calls.is_array() || calls.empty()) return;
  // Shares the sensor made by Calls if there is one, so a prop may have both "onBall" and
  // "onFirstBall".
  auto* sensor = prop.GetComponent<BallSensor>();
  if (!sensor) sensor = &prop.AddComponent<BallSensor>();
  auto* copier = prop.GetComponent<CopyInstantiate>();
  auto* look = prop.GetComponent<engine::MeshRenderer>();
  // The entries are gathered into two flags, so their order in the file does not matter and
  // repeating one has no further effect.
  bool copy = false, hide = false;
  for (const json& call : calls) {
    const std::string name = call.is_string() ? call.get<std::string>() : std::string();
    if (name == "Copy" && copier) {
      copy = true;
    } else if (name == "Hide") {
      hide = true;
    } else {
      engine::log::Error("part prop \"" + prop.name() + "\": no operation \"" + call.dump() + "\" for a first ball");
    }
  }
  // Kept behind a shared pointer because the lambda captures by value: copies of it then share one
  // flag, and the flag can change although the captures are const.
  auto done = std::make_shared<bool>(false);
  sensor->onBall.Subscribe([=] {
    if (*done) return;
    *done = true;
    // The copy is made before the prop is hidden, whichever the file lists first.
    if (copy) copier->Copy();
    // Only the drawing stops. The collider and sensor stay, so "onBall" calls go on working.
    if (hide && look) look->SetEnabled(false);
  });
}

// A wound-up rotor's last stage flashes a child that carries an AnimTrigger.
void FullSpeedFlash(engine::GameObject& prop, const json& data) {
  auto* rotor = prop.GetComponent<RotatorAdditive>();
  const std::string flash = data.value("onFullSpeed", std::string());
  // Without a RotatorAdditive the setting is dropped silently, and so is a child that is missing
  // or has no AnimTrigger below; nothing is logged, unlike in Calls.
  if (!rotor || flash.empty()) return;
  engine::Transform* child = Named(prop.transform(), flash);
  auto* trigger = child ? child->gameObject().GetComponent<AnimTrigger>() : nullptr;
  if (trigger) rotor->onFullSpeed.Subscribe([trigger] { trigger->Play(); });
}

// Creates one prop and everything under it. `parent` is what the prop hangs from, while `part`
// stays the root of the whole part at every depth, because CopyPos searches there. Positions and
// turns are mirrored at each level relative to the parent, which together reflects the whole tree.
engine::GameObject& Prop(engine::Scene& scene, engine::Transform& parent, engine::Transform& part, const json& data,
                         bool mirror) {
  auto& prop = scene.CreateObject(data.value("name", std::string("Prop")), &parent);
  Vec3 at = PlaneData::ReadXY(data, "at", mirror);
  // ReadXY returns a depth of 0, so z has its own field, which mirroring leaves alone.
  at.z = data.value("z", 0.0f);
  prop.transform().localPosition = at;
  // This is a turn, not a direction, so it is negated rather than taken from 180 as ReadDegrees
  // does. A board at 30 goes to -30, which lies along the same line as 150 without being turned
  // upside down.
  const float angle = data.value("angle", 0.0f) * (mirror ? -1.0f : 1.0f);
  prop.transform().localRotation = engine::Quat::AngleAxis(angle, {0, 0, 1});
  Shape(prop, data);
  Look(prop, data);
  // The key is checked first because operator[] on a const json must not be given a missing key.
  if (data.contains("clips")) Clips(prop, data["clips"], mirror);
  States(prop, data);
  const json children = data.value("children", json::array());
  for (const json& child : children) {
    // Each child is finished, with its helpers and ball calls, before the parent's helpers are
    // added, so the parent can look up components on it.
    if (child.is_object()) Prop(scene, prop.transform(), part, child, mirror);
  }
  const json helpers = data.value("helpers", json::object());
  // This json type keeps its keys sorted, so helpers are added in alphabetical order, not in the
  // order of the file. AnimTrigger comes before DelayedComponentEnable however they are written.
  for (const auto& [name, settings] : helpers.items()) {
    if (!meshTools && IsMeshTool(name)) continue;
    const auto it = Helpers().find(name);
    if (it == Helpers().end()) {
      engine::log::Error("part prop \"" + prop.name() + "\": no helper called \"" + name + "\"");
      // An unknown helper costs only itself; the rest of the prop is still built.
      continue;
    }
    // Settings that are not an object count as empty, so "AnimJoint": true works and value() does
    // not throw.
    it->second(prop, settings.is_object() ? settings : json::object(), mirror, part);
  }
  // The three wiring steps come after the helpers they look up, and Calls comes before FirstBall
  // so that both use one sensor.
  Calls(prop, data);
  FirstBall(prop, data);
  FullSpeedFlash(prop, data);
  // A template stands unseen until something copies it.
  if (data.value("template", false)) prop.SetActive(false);
  return prop;
}
}  // namespace

engine::GameObject& Build(engine::Scene& scene, engine::Transform& part, const json& data, bool mirror) {
  // The part is both parent and search root for a top-level prop. Data that is not an object
  // builds a prop of defaults: a box named "Prop" without a collider.
  return Prop(scene, part, part, data.is_object() ? data : json::object(), mirror);
}

// Takes effect for props built afterwards; those already standing keep the helpers they have.
void SetMeshTools(bool on) { meshTools = on; }

// Call this once the props and the camera are in the scene. Without an object called "Main Camera"
// it does nothing, and LookAtOneAxis targets stay unset.
void AimAtCamera(engine::Scene& scene) {
  engine::GameObject* camera = scene.Find("Main Camera");
  if (!camera) return;
  std::vector<LookAtOneAxis*> lookers;
  for (engine::Transform* root : scene.roots()) root->gameObject().GetComponentsInChildren(lookers, true);
  for (LookAtOneAxis* look : lookers) {
    // A target that is already set is kept, so running this again after adding more props changes
    // only the new ones.
    if (!look->lookTarget) look->lookTarget = &camera->transform();
  }
}

}  // namespace PropBuilder
