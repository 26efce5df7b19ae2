// The level camera in the real level scene: it frames the open parts between the top bar and
// the strip at every window size, follows the open-part count, and answers scripted fingers:
// a drag pans without being a tap, a pinch zooms within limits, a tap still collects a gold ball
// while the camera moves.
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BallBonus.h"
#include "game/camera/CameraFraming.h"
#include "game/camera/CameraMover.h"
#include "game/camera/LevelPathFraming.h"
#include "game/camera/PinchZoom.h"
#include "game/camera/SceneDragArea.h"
#include "game/camera/SwitchCam.h"
#include "game/machine/LevelController.h"
#include "game/navigation/LevelTapRouter.h"
#include "game/navigation/MultisceneController.h"
#include "support/LevelSceneFixture.h"
#include "CameraFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
using namespace camera_tests;

class LevelCameraTest : public camera_tests::CameraFixture {};

struct WindowSize {
  int width, height;
};
// Four portrait windows of the same 9:16 shape at different scales, and one 4:3 landscape window
// where the width is no longer the tight side.
constexpr WindowSize kSizes[] = {{360, 640}, {540, 960}, {720, 1280}, {1080, 1920}, {800, 600}};

// What the camera frames between two path points: the boxes of the points on either side, mixed.
engine::Bounds BoxAt(const std::vector<engine::Bounds>& boxes, float factor) {
  // The chain is a loop: with four boxes, factor 3.5 mixes box 3 and box 0 half and half. The
  // factor must not be negative, since it is cast to an unsigned index, and the list must not be
  // empty.
  const auto from = static_cast<std::size_t>(factor) % boxes.size();
  const float t = factor - std::floor(factor);
  const engine::Bounds& a = boxes[from];
  const engine::Bounds& b = boxes[(from + 1) % boxes.size()];
  return {Vec3::Lerp(a.min, b.min, t), Vec3::Lerp(a.max, b.max, t)};
}

TEST_F(LevelCameraTest, TheOpenPartsShowBetweenTheTopBarAndTheStripAtEverySizeAndSwayAngle) {
  for (const int open : {1, 3, 6}) {
    OpenParts(open);
    // Comes after OpenParts, because the level has to find the open parts in the store when it
    // starts.
    StartLevel();
    engine::NullRenderer renderer;  // lays the interface out, as a window's frames do
    renderer.buildFrames = true;
    renderer.AttachTo(*world);
    LevelPathFraming& framing = *mover().GetComponent<LevelPathFraming>();
    for (const WindowSize size : kSizes) {
      engine::Screen::Driver::SetSize(size.width, size.height, 1);
      Play(2);  // one frame lays the interface out, the next frames the machine in it
      const CameraFraming::Band band = framing.CurrentBand();
      // The boxes depend on the window's shape, so they are fetched again for each size, after the
      // frames that apply it. There is one box for each point of the path, which the assert below
      // relies on.
      const std::vector<engine::Bounds> boxes = framing.ViewBoxes(level(), open, camera().aspect());
      ASSERT_EQ(boxes.size(), mover().camPath->points.size());
      for (float factor = 0; factor < static_cast<float>(boxes.size()); factor += 0.5f) {
        // Setting the position and its target together leaves nothing to ease towards, so one
        // frame puts the camera exactly at this factor. Half steps also test the views midway
        // between points.
        mover().targetX = mover().x = factor;
        Play(1);
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) + " with " +
                               std::to_string(open) + " open, factor " + std::to_string(factor);
        // The extent is in screen units from -1 to 1, like the band, so the two can be compared
        // directly. The box is projected with the camera's actual transform, not with the path's.
        const CameraFraming::Extent e = CameraFraming::Project(
            BoxAt(boxes, factor), {camera().transform().position(), camera().transform().rotation()},
            camera().fieldOfView, camera().aspect());
        ASSERT_TRUE(e.inFront) << at;
        EXPECT_GE(e.minY, band.bottom - 1e-3f) << at;
        EXPECT_LE(e.maxY, band.top + 1e-3f) << at;
        EXPECT_LE(e.maxX, band.halfWidth + 1e-3f) << at;
        EXPECT_GE(e.minX, -band.halfWidth - 1e-3f) << at;
        // The box fills the band one way or the other: framed, not just somewhere inside.
        EXPECT_GT(std::max(e.maxY - e.minY, (e.maxX - e.minX) / 2), 0.6f * (band.top - band.bottom) / 2) << at;
      }
      // The band really is the free space between the interface's bars.
      const float stripTop = 2 * framing.bottomEdge->screenRect().yMax() / static_cast<float>(size.height) - 1;
      // Pixels become -1 to 1 units: in a window 640 high, pixel 480 gives 2 * 480 / 640 - 1 =
      // 0.5. The y axis points up, so a bar's lower edge is y and the strip's upper edge is yMax.
      const float barBottom = 2 * framing.topEdge->screenRect().y / static_cast<float>(size.height) - 1;
      EXPECT_GE(band.bottom, stripTop);
      EXPECT_LE(band.top, barBottom);
      // ... and between the side columns: no button stands on the machine's walls.
      ASSERT_GE(framing.sideElements.size(), 4u);
      for (const engine::RectTransform* side : framing.sideElements) {
        // A hidden element covers nothing, so the band need not keep clear of it.
        if (!side->gameObject().activeInHierarchy()) continue;
        const engine::Rect& r = side->screenRect();
        const float left = 2 * r.x / static_cast<float>(size.width) - 1;
        const float right = 2 * r.xMax() / static_cast<float>(size.width) - 1;
        const std::string at = side->gameObject().name() + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
        // The sign of the sum tells which half of the screen the element's centre is in. Edges at
        // -0.95 and -0.7 make it a left column, whose right edge must stay outside the band.
        if (left + right < 0) {
          EXPECT_LE(right, -band.halfWidth) << at;
        } else {
          EXPECT_GE(left, band.halfWidth) << at;
        }
      }
    }
    engine::Screen::Driver::Reset();
    // Destroyed before the next one is made. A plain assignment would build the new world while
    // the old one was still alive, and the scene's controllers are reached through single static
    // instances.
    world.reset();
    world = std::make_unique<engine::World>();
  }
}

TEST_F(LevelCameraTest, OpeningAPartGlidesToThatCountsPathInHalfASecondIgnoringDrags) {
  OpenParts(2);
  StartLevel();
  Play(5);
  // Paths are stored by open-part count less one, so two open parts ride path 1 and three ride
  // path 2.
  EXPECT_EQ(mover().camPath, level().camPathes[1]);
  mover().autoMove = true;
  mover().targetX = 5.3f;  // drifted part way round
  level().OpenPart(3);
  EXPECT_TRUE(mover().changing);
  EXPECT_FALSE(mover().autoMove) << "a part opening stops the drift";
  EXPECT_EQ(mover().camPath, level().camPathes[2]);
  mover().StartDrag();
  EXPECT_FALSE(mover().dragging) << "drags wait for the glide";
  // Half a second is 30 frames at 60 a second: after 29 the glide is still running, and after 31
  // it must be over. The spare frame leaves room for rounding of the summed frame times.
  Play(29);
  EXPECT_TRUE(mover().changing);
  Play(2);
  EXPECT_FALSE(mover().changing);
  // Two checks together: the camera stands on the new path at its current factor, and that factor
  // is the path's start, although the target had drifted to 5.3 before the part opened.
  const Vec3 there = level().camPathes[2]->PositionAt(mover().x);
  EXPECT_NEAR(Vec3::Distance(mover().transform().position(), there), 0, 1e-3f);
  const Vec3 start = level().camPathes[2]->PositionAt(0);
  EXPECT_NEAR(Vec3::Distance(there, start), 0, 1e-3f) << "the glide ends where the path starts, on the new part";
  Play(600);
  EXPECT_FALSE(mover().autoMove) << "only the next drag's end starts the drift again";
}

// However many parts are open, a part shows at least this share of the screen's width.
struct ReadableSize {
  WindowSize window;
  // A share of the full width. The screen spans 2 units, so an extent from -0.4 to 0.4 is 0.8 / 2
  // = 0.4.
  float partWidth;
};
constexpr ReadableSize kReadable[] = {{{360, 640}, 0.4f}, {{800, 600}, 0.15f}};

TEST_F(LevelCameraTest, ATallMachineStaysReadableOnALoopFromTheNewestPartUpToTheTopAndBack) {
  StartLevel(1, 3);
  LevelPathFraming& framing = *mover().GetComponent<LevelPathFraming>();
  while (level().camPathes.size() < 8) {  // this level has fewer parts than the longest machines
    // Placed under the same parent as the real paths, so that points local to a path mean the same
    // place. The spare paths start without points and are read after the frames that follow each
    // resize.
    auto& spare = scene().CreateObject("spare path", level().camPathes[0]->transform().parent());
    level().camPathes.push_back(&spare.AddComponent<CameraPath>());
  }
  for (const ReadableSize size : kReadable) {
    engine::Screen::Driver::SetSize(size.window.width, size.window.height, 1);
    Play(2);
    for (int open = 1; open <= 8; ++open) {
      const CameraPath& path = *level().camPathes[static_cast<std::size_t>(open - 1)];
      const std::vector<engine::Bounds> boxes = framing.ViewBoxes(level(), open, camera().aspect());
      const engine::Bounds whole = framing.OpenPartsBox(level(), open);
      const std::string at = std::to_string(size.window.width) + "x" + std::to_string(size.window.height) +
                             " with " + std::to_string(open) + " open";
      const auto n = static_cast<float>(path.points.size());
      // Runs past the last point and up to n, so the stretch that closes the loop is measured too.
      // Quarter steps catch a view that gets too wide between two points.
      for (float factor = 0; factor < n; factor += 0.25f) {
        const CameraFraming::Extent e = CameraFraming::Project(
            BoxAt(boxes, factor), {path.PositionAt(factor), path.RotationAt(factor)}, camera().fieldOfView,
            camera().aspect());
        EXPECT_GE((e.maxX - e.minX) / 2, size.partWidth) << at << ", factor " << factor;
      }
      EXPECT_NEAR(boxes.front().min.y, whole.min.y, 1e-4f) << at << ": it starts on the newest part";
      float highest = -1e9f, longestStep = 0, longestRise = 0, seam = 0;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        highest = std::max(highest, boxes[i].max.y);
        // For the last point, i + 1 equals the number of points and wraps to point 0, so the
        // closing step needs no special index. It counts towards the longest rise but is kept out
        // of longestStep, because it is then compared with that. With a single point both lengths
        // are zero.
        const Vec3 from = path.PositionAt(static_cast<float>(i)), to = path.PositionAt(static_cast<float>(i + 1));
        longestRise = std::max(longestRise, std::abs(to.y - from.y));
        const float step = Vec3::Distance(from, to);
        if (i + 1 == boxes.size()) {
          seam = step;
        } else {
          longestStep = std::max(longestStep, step);
        }
      }
      EXPECT_NEAR(highest, whole.max.y, 1e-4f) << at << ": it reaches the top";
      // From one point to the next, the camera may climb or drop no more than the height of
      // partsPerPoint parts.
      EXPECT_LE(longestRise, framing.partPitch * framing.partsPerPoint + 1e-3f) << at << ": a watchable pace";
      EXPECT_LE(seam, longestStep + 1e-3f) << at << ": no leap where the loop closes";
      // Just short of the end, the path must already be next to its start, so that a camera going
      // round sees no jump.
      EXPECT_NEAR(Vec3::Distance(path.PositionAt(n - 1e-3f), path.PositionAt(0)), 0, 0.02f) << at;
    }
  }
}

// The usual count less one would be -1 here, so no open part has to be treated like one.
TEST_F(LevelCameraTest, ALevelWithNoPartOpenRidesTheFirstPath) {
  OpenParts(0);
  StartLevel();
  Play(2);
  EXPECT_EQ(mover().camPath, level().camPathes[0]);
}

// A finger and the mouse alike.
class OnePointerTest : public camera_tests::CameraFixture, public testing::WithParamInterface<PointerKind> {
 protected:
  // The parameter is already set when the fixture is constructed, so the pointer kind is in place
  // before the test sends its first event.
  OnePointerTest() { pointerKind = GetParam(); }
};

TEST_P(OnePointerTest, ADragPansAlongThePathEndsExactlyOnAPointAndIsNoTap) {
  StartLevel();
  Play(2);
  auto* router = camera().GetComponent<LevelTapRouter>();
  // Compared after the drag together with the router's count, so a drag that also acted as a tap
  // on the ball speed would show.
  const float speedBefore = BallsSpeedSpawnController::instance->currSpeed;
  const Vec2 start{540, 1000};
  Finger(InputEventType::PointerDown, 1, start);
  Play(1);
  Slide(1, start, {30, 0}, 2);  // past the tap distance: the drag begins here
  ASSERT_TRUE(mover().dragging);
  // Read once the drag is under way, so the 30 pixels spent on getting past the tap distance are
  // not counted in the travel measured below.
  const float from = mover().targetX;
  // One screen height of travel is `speed` path points; this far is exactly one point.
  const float onePoint = static_cast<float>(engine::Screen::height()) / mover().speed;
  // Sideways travel is measured in screen heights: if the height were 1920 and the speed 4, one
  // point would take 480 pixels. The finger is then lifted where the last move left it, so the
  // release adds no travel of its own.
  Slide(1, start + Vec2{30, 0}, {onePoint, 0}, 10);
  Finger(InputEventType::PointerUp, 1, start + Vec2{30 + onePoint, 0});
  Play(1);
  EXPECT_FALSE(mover().dragging);
  EXPECT_NEAR(mover().targetX - from, 1, 1e-4f);
  EXPECT_EQ(router->taps, 0) << "a drag is no tap";
  EXPECT_FLOAT_EQ(BallsSpeedSpawnController::instance->currSpeed, speedBefore);
  mover().targetX = 1;  // the drag began past a little of the slide; land on the point itself
  Play(120);            // two seconds: settled, and still short of the drift's delay
  EXPECT_FALSE(mover().autoMove);
  EXPECT_NEAR(mover().x, 1, 1e-3f);
  EXPECT_NEAR(Vec3::Distance(mover().transform().position(), mover().camPath->PositionAt(1)), 0, 1e-3f);
  // Runs for the whole delay, turned from seconds into frames, on top of the two seconds already
  // spent, so the drift must have begun by its end.
  Play(static_cast<int>(mover().autoMoveDelay * 60));
  EXPECT_TRUE(mover().autoMove) << "left alone, the camera drifts on";
  const float drifting = mover().targetX;
  Play(60 * 60);
  // An hour of frames would not be needed: 60 * 60 frames are one minute, so the target moves by
  // 60 times its speed per second. The plain difference works because the target counts on past
  // the end of the path instead of wrapping.
  EXPECT_NEAR(mover().targetX - drifting, mover().autoMoveSpeed * 60, 0.05f) << "and keeps going round";
}

TEST_F(LevelCameraTest, TwoFingersPinchTheViewWithinItsLimitsAndDoNotPan) {
  StartLevel();
  Play(2);
  const float fov = camera().fieldOfView;
  Finger(InputEventType::PointerDown, 1, {440, 1000});
  Finger(InputEventType::PointerDown, 2, {640, 1000});
  Play(1);
  // The gap grows from 200 to 400 pixels. The later slide brings the finger back to x = 450, just
  // 10 pixels from the other one, so the view must end at least as wide as it began.
  Slide(2, {640, 1000}, {200, 0}, 4);  // fingers apart: zoom in
  EXPECT_LT(camera().fieldOfView, fov);
  EXPECT_FALSE(mover().dragging) << "a pinch does not pan";
  Slide(2, {840, 1000}, {-390, 0}, 4);  // closer than at the start: zoom out
  EXPECT_GT(camera().fieldOfView, fov - 1e-3f);
  PinchZoom& pinch = *camera().GetComponent<PinchZoom>();
  // Called directly with steps far larger than a gesture would give, to land on the limits
  // themselves: negative narrows the view and positive widens it.
  pinch.Zoom(-100);
  EXPECT_FLOAT_EQ(camera().fieldOfView, PinchZoom::kNarrowestFov);
  pinch.Zoom(100);
  EXPECT_FLOAT_EQ(camera().fieldOfView, PinchZoom::kWidestFov);
  EXPECT_EQ(camera().GetComponent<LevelTapRouter>()->taps, 0);
}

TEST_P(OnePointerTest, ATapCollectsAGoldBallWhileTheCameraMoves) {
  OpenParts(2);
  StartLevel();
  mover().autoMove = true;
  mover().autoMoveSpeed = 0.5f;
  Play(30);
  const Vec3 cameraBefore = camera().transform().position();
  Play(1);
  // An assert, because with a camera standing still the rest of the test would prove nothing about
  // tapping on the move.
  ASSERT_GT(Vec3::Distance(camera().transform().position(), cameraBefore), 1e-3f) << "the camera is moving";
  BallsSpawner& spawner = *BallsSpawner::instance;
  // Puts the next respawn far beyond the length of the test.
  spawner.respawnDelay = 1e9f;
  const Vec3 at{0.5f, -2.0f, 0};
  BallBonus& bonus = *spawner.SpawnNewGoldBall(at, {}, BallBonus::GoldType::Gold2P).GetComponent<BallBonus>();
  // Projected through the camera as it stands now. No frame runs between this and the two finger
  // events, so the ball is still under that pixel when it is pressed, and the click is counted
  // without waiting for a frame.
  const Vec3 screen = camera().WorldToScreenPoint(at);
  Finger(InputEventType::PointerDown, 1, {screen.x, screen.y});
  Finger(InputEventType::PointerUp, 1, {screen.x, screen.y});
  EXPECT_EQ(bonus.clicks, 1);
}

// Runs each OnePointerTest once per pointer kind. The function gives the runs readable names,
// which must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(TouchAndMouse, OnePointerTest, testing::Values(PointerKind::Touch, PointerKind::Mouse),
                         [](const testing::TestParamInfo<PointerKind>& kind) {
                           return kind.param == PointerKind::Touch ? std::string("Touch") : std::string("Mouse");
                         });

TEST_F(LevelCameraTest, ASwitchToTheRightSlidesOutRightAndInFromTheLeft) {
  // Set before the level starts, because the arrival is already sliding when StartLevel returns.
  // These are statics that outlive the world, and the fixture's destructor clears the flag for the
  // next test.
  MultisceneController::switched = true;
  MultisceneController::switchDir = MultisceneController::SwitchDir::Right;
  StartLevel();
  engine::Transform& slide = camera().transform();
  const SwitchCam& switchCam = *camera().GetComponent<SwitchCam>();
  EXPECT_TRUE(switchCam.switching);
  EXPECT_LT(slide.localPosition.value().x, -1) << "the new level comes in from the left";
  // The slide takes a third of a second, 20 frames, so 30 leave a margin and the camera must rest
  // exactly at its own position.
  Play(30);  // 10 units at 30 a second
  EXPECT_FALSE(switchCam.switching);
  EXPECT_EQ(slide.localPosition, switchCam.myPos);
  MultisceneController::instance->loading = true;
  const Vec3 before = slide.position();
  Play(6);
  // Six frames at 30 units a second are about 3 units, well over the 1 asked for. The dot product
  // measures the movement along the camera's own right, whichever way it is turned.
  EXPECT_GT(Vec3::Dot(slide.position() - before, slide.right()), 1) << "leaving for the right-hand level";
}

}  // namespace
