#pragma once
// engine/render/TrailRenderer: a short streak behind a moving object (a ball's wake).
//
// The trail remembers the last `length` places (at most kMaxLength) of its object in a fixed ring, taking a new one
// in LateUpdate whenever the object has moved more than `minDistance` since the last, so a
// resting object keeps its trail still and steady play allocates nothing. It is drawn as a chain
// of camera-facing quads from the object back through those places, narrowing and fading towards
// the oldest; every trail of one material goes into one instanced call of the scene pass.
//
// A trail is emptied when its object is switched off, and when the object jumps further than
// `breakDistance` in one step: a pooled ball coming back somewhere else must not draw a streak
// from where it was.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

#include <array>
#include <memory>

namespace engine {

class MeshRenderer;

class TrailRenderer : public Behaviour<TrailRenderer> {
 public:
  static constexpr int kCapacity = 8;     // the default length: a ball's short wake
  static constexpr int kMaxLength = 64;   // a laser's beam across a machine part

  TrailRenderer();

  int length = kCapacity;      // samples kept, 1 to kMaxLength; change it while the trail is empty
  float width = 0.2f;          // world units across at the object; the tail narrows to a point
  float minDistance = 0.05f;   // movement that earns a new sample
  float breakDistance = 2.0f;  // a jump this long in one step is a teleport, not movement
  Color color{1, 1, 1, 0.35f};
  // Takes the colour (not the alpha) of a MeshRenderer on the same object, so a trail follows
  // a tinted ball without its own bookkeeping.
  bool colorFromRenderer = true;
  // Shared, as a material asset is: clones of a template draw with the same material, in one call.
  std::shared_ptr<Material> material;

  // Offers the object's place; kept if far enough from the newest sample. LateUpdate calls it with
  // the object's position, tests call it directly.
  void Sample(Vec3 position);
  void Clear() { count_ = 0; }

  int sampleCount() const { return count_; }
  // The i-th newest sample (0 is the newest), for i below sampleCount().
  Vec3 sample(int i) const;
  // What the trail is drawn in this frame.
  Color drawColor() const;

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  RegistrySlot& renderSlot() { return slot_; }

 private:
  std::array<Vec3, kMaxLength> samples_{};
  int head_ = 0;   // where the newest sample is
  int count_ = 0;
  int Ring() const;
  const MeshRenderer* renderer_ = nullptr;
  RegistrySlot slot_;
};

}  // namespace engine
