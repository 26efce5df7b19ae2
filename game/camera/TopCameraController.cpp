/*
 * Turns touches into camera movement once per LateUpdate: a drag shifts targetX and targetY, Pan
 * eases x and y after them, and Pinch and Twist then read the two fingers. Pan and Twist move this
 * object's own transform, while Pinch moves camT, which may be another one. Dragging starts only
 * through StartDrag, which also records the pointer that the first movement is measured from.
 */
#include "game/camera/TopCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/camera/ScenePointer.h"

#include <algorithm>
#include <cmath>

namespace {

// The two fingers' distance now and one frame ago, in screen heights.
bool TwoFingers(engine::Vec2& now, engine::Vec2& before) {
  if (engine::Input::touchCount() != 2) return false;
  const engine::PointerState* a = engine::Input::GetTouch(0);
  const engine::PointerState* b = engine::Input::GetTouch(1);
  now = ScenePointer::ToUnits(b->position - a->position);
  before = ScenePointer::ToUnits((b->position - b->deltaPosition) - (a->position - a->deltaPosition));
  return true;
}
}  // namespace

void TopCameraController::Awake() {
  if (!cam) cam = gameObject().GetComponent<engine::Camera>();
  if (!camT) camT = &transform();
}

void TopCameraController::LateUpdate() {
  // A second finger ends the drag for good; lifting it does not resume the pan until StartDrag is
  // called again.
  if (engine::Input::touchCount() > 1) dragging = false;
  if (dragging) {
    const engine::Vec2 pointer = ScenePointer::Position();
    targetX += (pointer.x - lastMouseX) * speed;
    targetY += (pointer.y - lastMouseY) * speed;
    lastMouseX = pointer.x;
    lastMouseY = pointer.y;
  }
  // Runs without a drag too, so the camera glides on to its target after release. At 60 frames a
  // second k is about 0.083; the cap at 1 keeps a frame longer than 0.2 s from overshooting.
  Pan(std::min(1.0f, engine::Time::unscaledDeltaTime() * 5));
  Pinch();
  Twist();
}

void TopCameraController::Pan(float k) {
  const float oldX = x, oldY = y;
  x += (targetX - x) * k;
  y += (targetY - y) * k;
  engine::Transform& t = transform();
  // Applies only this frame's change, so height and rotation set by the gestures survive. The
  // minus moves the camera against the finger, which makes the scene follow it.
  t.SetPosition(t.position() - t.right() * (x - oldX) - t.up() * (y - oldY));
}

void TopCameraController::Pinch() {
  engine::Vec2 now, before;
  if (!camT || !TwoFingers(now, before)) return;
  // Positive when the fingers close: going from 0.5 to 0.4 gives 0.1, which raises camT by 1 unit
  // at a zoomSpeed of 10.
  const float d = before.Length() - now.Length();
  camT->SetPosition(camT->position() + engine::Vec3{0, 1, 0} * (d * zoomSpeed));
}

void TopCameraController::Twist() {
  if (engine::Input::touchCount() != 2) {
    rotating = false;
    twistJudged_ = false;
    return;
  }
  const engine::Vec2 v = engine::Input::GetTouch(1)->position - engine::Input::GetTouch(0)->position;
  if (!rotating) {
    // Judged once per placing of the fingers: a pinch that starts narrow stays a pinch.
    if (twistJudged_) return;
    twistJudged_ = true;
    startVector = v;
    lastAngle = 0;
    const float width = static_cast<float>(rotGestureWidth);
    // Compares squares to spare a root: with a width of 80, the squared distance must exceed 6400.
    rotating = startVector.x * startVector.x + startVector.y * startVector.y > width * width;
    return;
  }
  const float lengths = startVector.Length() * v.Length();
  // Fingers on the same spot give no direction, and the division below would be by zero.
  if (lengths <= 0) return;
  // Rounding can push the quotient just past 1, where acos returns NaN.
  const float cosine = std::clamp((startVector.x * v.x + startVector.y * v.y) / lengths, -1.0f, 1.0f);
  const float a = std::acos(cosine) * 180.0f / 3.14159265f;
  const float cross = startVector.x * v.y - startVector.y * v.x;
  if (a <= rotAngleMinimum) return;
  // acos gives no side, so the cross product supplies the sign. Only the growth since the last
  // applied angle is turned: 3 degrees and then 5 turn by 3 and then 2.
  const float turn = (a - lastAngle) * rotSpeed * (cross > 0 ? -1.0f : 1.0f);
  engine::Transform& t = transform();
  t.SetRotation(engine::Quat::AngleAxis(turn, t.forward()) * t.rotation());
  lastAngle = a;
}

void TopCameraController::StartDrag() {
  dragging = true;
  // Without this the first frame would pan by the whole distance from where the previous drag
  // ended.
  const engine::Vec2 pointer = ScenePointer::Position();
  lastMouseX = pointer.x;
  lastMouseY = pointer.y;
}
