#pragma once
// CameraFraming: where a level-camera pose has to stand so that a box (the open parts of a
// machine) shows whole inside a band of the screen, the part left free between the top bar and
// the strip. The camera stays level (no pitch): it is raised or lowered instead of tilted, so
// the machine's walls stay upright on screen while the camera sways round it.
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace CameraFraming {

// Normalised device coordinates (-1 ... 1, y up) the box must stay within.
struct Band {
  float bottom = -1;
  float top = 1;
  float halfWidth = 1;
};

struct Pose {
  engine::Vec3 position;
  engine::Quat rotation;
};

// The nearest pose turned `yawDegrees` about the vertical through the box's centre (0 looks
// along +z) that shows all eight corners of `box` inside `band`, the box centred in it.
Pose Frame(const engine::Bounds& box, float yawDegrees, float fovDegrees, float aspect, Band band);

// The box's corners as normalised device coordinates seen from `pose` (for checks).
struct Extent {
  float minX, maxX, minY, maxY;
  bool inFront;  // every corner is in front of the camera
};
Extent Project(const engine::Bounds& box, const Pose& pose, float fovDegrees, float aspect);

}  // namespace CameraFraming
