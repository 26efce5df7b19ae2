/*
 * Turns the JSON description of a part's piece into scene objects under that part, placing each
 * from coordinates that flip when the part is mirrored. A dummy gets a catch trigger, a solid
 * border, an aim transform and a jointed figure, and the gameplay component receives pointers to
 * them. The throw angle is read once and feeds both the aim transform and the arm's clip, so the
 * ball's direction and the swing agree. The clip's event leads through the body component to the
 * throw itself. Conveyors and buildings are plain boxes on the brick lane, recognised by their
 * tags.
 */
#include "game/navigation/DummyFigureBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/Dummy.h"
#include "game/levels/DummyBody.h"
#include "game/navigation/MachineBuilder.h"
#include "game/navigation/PlaneData.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace DummyFigureBuilder {
namespace {
using engine::Vec3;
using PlaneData::ReadDegrees;
using PlaneData::ReadXY;
constexpr engine::Color kDummyYellow{0.96f, 0.78f, 0.22f, 1};
constexpr engine::Color kDummyDark{0.16f, 0.16f, 0.2f, 1};
constexpr engine::Color kBrickRed{0.75f, 0.33f, 0.25f, 1};

// One material is made on the first call and shared by the pieces built here; colours go on the
// renderer instead, so changing this material changes them together.
const std::shared_ptr<engine::Material>& FigureMaterial() {
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>();
    m->specular = 0.35f;
    return m;
  }();
  return material;
}


// The offset shifts the drawn mesh and leaves the object's pivot where it is, which lets a limb
// turn about its end rather than its middle.
engine::MeshRenderer& Look(engine::GameObject& object, engine::PrimitiveType shape, Vec3 scale, engine::Color color,
                           Vec3 offset = {}) {
  auto& look = object.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::Mesh::Primitive(shape);
  look.material = FigureMaterial();
  look.meshScale = scale;
  look.meshOffset = offset;
  look.SetColor(color);
  return look;
}

engine::GameObject& Child(engine::Scene& scene, engine::Transform& parent, const char* name, Vec3 at) {
  auto& child = scene.CreateObject(name, &parent);
  child.transform().localPosition = at;
  return child;
}

// Moves an object to a depth lane, keeping its place in the plane.
void OnLane(engine::Transform& t, float z) {
  Vec3 at = t.localPosition;
  at.z = z;
  t.localPosition = at;
}

// The action: the arm winds back and swings through the throw; the ball leaves the hand when
// the arm points along the throw.
std::vector<engine::AnimationClip> Clips(float throwDegrees, float seconds) {
  using engine::Tween;
  engine::AnimationClip action{"Action", seconds, false, {}, {}};
  // The swing spans 175 degrees whatever the throw: for a throw of 30 the arm goes from -120 to
  // 55.
  const float windUp = throwDegrees - 150, follow = throwDegrees + 25;
  action.tweens.push_back({Tween::Property::Rotation, {0, 0, windUp}, {0, 0, follow}, 1, 1, Tween::Ease::Linear, "Arm"});
  // The torso leans towards the side of the throw: angles above 90 point left and tilt it by +12,
  // the others by -12.
  action.tweens.push_back({Tween::Property::Rotation, {0, 0, 0}, {0, 0, throwDegrees > 90 ? 12.0f : -12.0f}, 1, 1,
                           Tween::Ease::SmoothStep, "Torso"});
  // The arm turns at a constant rate, so after 150/175 of the clip it has covered 150 of its 175
  // degrees and stands exactly at the throw angle. In a 0.7 second clip that is at 0.6 seconds.
  // Changing the wind-up, the follow-through or the linear easing means changing this fraction
  // too.
  action.events.push_back({150.0f / 175.0f, DummyBody::kActionEvent});
  engine::AnimationClip idle{"Idle", 0.3f, false, {}, {}};  // settles: nothing to do while it waits
  // Start and end are the same angle, so the arm simply hangs straight down.
  idle.tweens.push_back({Tween::Property::Rotation, {0, 0, -90}, {0, 0, -90}, 1, 1, Tween::Ease::Linear, "Arm"});
  return {idle, action};
}

// Torso, legs and arm hang side by side under one figure object, so the torso's lean carries the
// head and belt but leaves the arm's swing alone. The clips address limbs by name, so "Arm" and
// "Torso" here must match the names in Clips.
void Figure(engine::Scene& scene, engine::GameObject& dummyObject, ::Dummy& dummy, float throwDegrees, float z,
            float actionSeconds) {
  auto& figure = Child(scene, dummyObject.transform(), "Figure", {0, 0, z});
  auto& torso = Child(scene, figure.transform(), "Torso", {0, -0.1f, 0});
  Look(torso, engine::PrimitiveType::Box, {0.26f, 0.42f, 0.2f}, kDummyYellow);
  Look(Child(scene, torso.transform(), "Head", {0, 0.34f, 0}), engine::PrimitiveType::Sphere, {0.22f, 0.22f, 0.22f},
       kDummyYellow);
  Look(Child(scene, torso.transform(), "Belt", {0, -0.16f, -0.005f}), engine::PrimitiveType::Box, {0.27f, 0.06f, 0.21f},
       kDummyDark);
  for (float side : {-0.07f, 0.07f}) {
    Look(Child(scene, figure.transform(), "Leg", {side, -0.52f, 0}), engine::PrimitiveType::Box, {0.09f, 0.42f, 0.12f},
         kDummyDark);
  }
  // The arm turns about the shoulder; the hand sits at its tip.
  auto& arm = Child(scene, figure.transform(), "Arm", {0, 0.05f, -0.12f});
  // The bar is 0.4 long and shifted by half of that, so it reaches from the shoulder pivot
  // outwards and swings like an arm.
  Look(arm, engine::PrimitiveType::Box, {0.4f, 0.08f, 0.08f}, kDummyYellow, {0.2f, 0, 0});
  // The hand's depth of 0.12 cancels the arm's -0.12, which brings a held ball back into the
  // dummy's own plane.
  dummy.handleTransform = &Child(scene, arm.transform(), "Hand", {0.42f, 0, 0.12f}).transform();
  auto& anims = figure.AddComponent<engine::Animator>();
  anims.realTime = false;  // a frozen game holds the dummies too
  anims.clips = Clips(throwDegrees, actionSeconds);
  dummy.anims = &anims;
  auto& body = figure.AddComponent<DummyBody>();
  // The handler keeps a reference to the dummy, which sits on the parent object of this figure and
  // so must live as long as the figure does.
  body.animAction.Subscribe([&dummy] { dummy.ThrowBall(); });
}
}  // namespace

void Dummy(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  const bool brick = data.value("brick", false);
  const float z = brick ? kBrickLaneZ : 0.0f;
  auto& object = Child(scene, part, "Dummy", ReadXY(data, "at", mirror));
  OnLane(object.transform(), z);
  object.tag = "Dummy";
  // The leading :: is needed because inside this namespace the plain name means the builder
  // function, not the component.
  auto& dummy = object.AddComponent<::Dummy>();
  dummy.brick = brick;
  dummy.throwPower = data.value("power", 5.0f);
  dummy.playOnAwake = data.value("playOnAwake", false);
  const float throwDegrees = ReadDegrees(data, "throw", 30, mirror);
  // The catch volume: a see-nothing trigger around the hand's reach.
  const Vec3 reach = ReadXY(data, "reach", false, {0.7f, 0.7f, 0});
  auto& catchShape = object.AddComponent<engine::BoxCollider>();
  // A brick dummy's trigger is 0.3 deep around its lane at -0.45, so it spans -0.6 to -0.3; an
  // ordinary one fills the whole depth of the machine.
  catchShape.SetSize({reach.x, reach.y, brick ? 0.3f : MachineBuilder::kHalfDepth * 2});
  catchShape.SetTrigger(true);
  dummy.triggerCol = &catchShape;
  object.AddComponent<engine::MeshRenderer>().SetEnabled(false);  // felt, not seen
  // The body border that keeps other balls off a dummy with full hands.
  auto& border = Child(scene, object.transform(), "Border", {0, -0.2f, 0});
  auto& borderShape = border.AddComponent<engine::BoxCollider>();
  borderShape.SetSize({0.3f, 0.8f, 0.3f});
  dummy.myCol = &borderShape;
  border.AddComponent<engine::MeshRenderer>().SetEnabled(false);
  auto& aim = Child(scene, object.transform(), "Throw", {});
  // The quarter turn about y, applied first, brings forward onto +x; the turn about z then swings
  // it to the throw angle. At 90 degrees forward points straight up.
  aim.transform().localRotation = engine::Quat::AngleAxis(throwDegrees, {0, 0, 1}) * engine::Quat::AngleAxis(90, {0, 1, 0});
  dummy.throwTransform = &aim.transform();
  // The depth passed is 0 because the parent object already stands on its lane; passing z again
  // would put a brick dummy's figure at -0.9.
  Figure(scene, object, dummy, throwDegrees, 0, data.value("actionSeconds", 0.7f));
}

void Conveyor(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  // Both ends are mirrored, so the direction of travel flips with the part. The belt is centred
  // between them and as long as their distance: from (0, 0) to (2, 0) gives a centre of (1, 0) and
  // a length of 2.
  const Vec3 from = ReadXY(data, "from", mirror), to = ReadXY(data, "to", mirror);
  const Vec3 along = to - from;
  auto& belt = Child(scene, part, "Conveyor", (from + to) * 0.5f);
  OnLane(belt.transform(), kBrickLaneZ);
  belt.transform().localRotation = engine::Quat::AngleAxis(PlaneData::DegreesAlong(along), {0, 0, 1});
  belt.tag = "Dummy Mover";
  belt.AddComponent<engine::BoxCollider>().SetSize({along.Length(), 0.06f, 0.3f});
  Look(belt, engine::PrimitiveType::Box, {along.Length(), 0.06f, 0.3f}, kDummyDark);
  // Bricks ride along this child's forward: from `from` towards `to`.
  auto& arrow = Child(scene, belt.transform(), "Direction", {0, 0.05f, 0});
  // The belt's rotation has already laid its x axis along the travel, so a quarter turn about y is
  // enough to point this child's forward the same way.
  arrow.transform().localRotation = engine::Quat::AngleAxis(90, {0, 1, 0});
  Look(arrow, engine::PrimitiveType::Box, {0.04f, 0.02f, 0.2f}, kDummyYellow);
}

void Building(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  const Vec3 at = ReadXY(data, "at", mirror);
  // The size is an extent, so it stays unmirrored while the position above flips; without an entry
  // the wall is 0.5 wide and 0.6 high.
  const Vec3 size = ReadXY(data, "size", false, {0.5f, 0.6f, 0});
  auto& wall = Child(scene, part, "Building", at);
  OnLane(wall.transform(), kBrickLaneZ);
  wall.tag = "Dummy Building";
  wall.AddComponent<engine::BoxCollider>().SetSize({size.x, size.y, 0.3f});
  Look(wall, engine::PrimitiveType::Box, {size.x, size.y, 0.3f}, kBrickRed);
}

}  // namespace DummyFigureBuilder
