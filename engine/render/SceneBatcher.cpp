/*
 * Turns the main camera's view of a world into a draw list of instanced batches. Build copies the
 * camera and light, then sorts meshes, particles and trail segments into buckets keyed by mesh and
 * material. The buckets are finally laid end to end in one instance array, each becoming a batch
 * that names its range. Buckets in use survive from frame to frame, so their storage is reused.
 */
#include "engine/render/SceneBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Multiplies up the parent chain on every call, with the parent on the left so that the local
// transform applies first. Staying with matrices keeps the shear that a rotated child gets under
// an unevenly scaled parent.
Mat4 WorldMatrix(const Transform& t) {
  const Mat4 local = Mat4::TRS(t.localPosition, t.localRotation, t.localScale);
  return t.parent() ? WorldMatrix(*t.parent()) * local : local;
}

void SetColor(float out[4], Color c) {
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  out[3] = c.a;
}
}  // namespace

// Finds or adds the bucket for this pair of pointers. Use the returned reference only until the
// next call, which may add a bucket and move the others.
SceneBatcher::Bucket& SceneBatcher::BucketFor(const Mesh* mesh, const Material* material) {
  // Renderers of one kind tend to come in runs (a pool of balls, the pins of a part), so the
  // last bucket is tried first; there are only a few dozen buckets in any scene.
  if (lastBucket_ < buckets_.size() && buckets_[lastBucket_].mesh == mesh &&
      buckets_[lastBucket_].material == material) {
    return buckets_[lastBucket_];
  }
  for (std::size_t i = 0; i < buckets_.size(); ++i) {
    if (buckets_[i].mesh == mesh && buckets_[i].material == material) {
      lastBucket_ = i;
      return buckets_[i];
    }
  }
  buckets_.push_back({mesh, material, {}, 0});
  lastBucket_ = buckets_.size() - 1;
  return buckets_.back();
}

void SceneBatcher::AddParticles(const RenderRegistry& registry, Quat facing, Vec3 cameraForward, Vec3 cameraPosition) {
  const Mesh* quad = Mesh::Primitive(PrimitiveType::Quad);
  for (const ParticleSystem* system : registry.particleSystems) {
    if (system->aliveCount() == 0 || system->inCanvas()) continue;
    Bucket& bucket = BucketFor(quad, system->material());
    for (int i = 0; i < system->aliveCount(); ++i) {
      const ParticleSystem::Particle& p = system->particle(i);
      // The share of life remaining. At three quarters of its life, left is 0.25, so the size is
      // 0.625 of that at birth and the alpha is halved.
      const float left = 1.0f - p.age / p.life;
      const float size = system->size * (0.5f + 0.5f * left);
      // Turned with the camera, the quad (facing -z) faces the eye.
      const Mat4 model = Mat4::TRS(p.position, facing, {size, size, size});
      InstanceData& item = bucket.items.emplace_back();
      std::memcpy(item.model, model.m, sizeof item.model);
      Color c = system->color;
      c.a *= std::min(1.0f, 2.0f * left);  // full for the first half of its life, then fading
      SetColor(item.color, c);
      bucket.depthSum += Vec3::Dot(p.position - cameraPosition, cameraForward);
    }
  }
}

void SceneBatcher::AddTrails(const RenderRegistry& registry, Vec3 cameraForward, Vec3 cameraPosition) {
  const Mesh* quad = Mesh::Primitive(PrimitiveType::Quad);
  // The negative guard must come before the cast, which would turn -1 into a huge count. Trails
  // skipped below still use up a place under the limit.
  const std::size_t drawn = std::min(registry.trails.size(), static_cast<std::size_t>(std::max(0, RenderSettings::maxTrails)));
  for (std::size_t t = 0; t < drawn; ++t) {
    const TrailRenderer& trail = *registry.trails[t];
    const int samples = trail.sampleCount();
    if (samples == 0 || !trail.material) continue;
    Bucket& bucket = BucketFor(quad, trail.material.get());
    const Color base = trail.drawColor();
    // From the object itself back through its samples: the head never lags a frame behind.
    Vec3 from = trail.transform().position();
    for (int i = 0; i < samples; ++i) {
      const Vec3 to = trail.sample(i);
      const Vec3 along = from - to;
      const float length = along.Length();
      // `from` stays where it is, so tiny steps add up into the next segment instead of leaving a
      // gap.
      if (length < 1e-5f) continue;
      const Vec3 middle = (from + to) * 0.5f;
      const Vec3 toward = (middle - cameraPosition).Normalized();
      const Vec3 dir = along * (1.0f / length);
      Vec3 side = Vec3::Cross(toward, dir);
      const float sideLength = side.Length();
      if (sideLength < 1e-4f) {
        from = to;
        continue;  // seen end-on: the segment covers nothing
      }
      side = side * (1.0f / sideLength);
      // Same handedness as a camera-turned quad (x along, y across, z away from the eye), so the
      // quad's face points at the camera.
      const Vec3 away = Vec3::Cross(dir, side);
      // Taken at the segment's middle: four samples give 0.875, 0.625, 0.375 and 0.125. It scales
      // both width and alpha, so the tail narrows as it fades.
      const float share = 1.0f - (static_cast<float>(i) + 0.5f) / static_cast<float>(samples);
      const float w = trail.width * share;
      InstanceData& item = bucket.items.emplace_back();
      // Four columns: the unit quad's x stretches over the whole segment, y over the width, z
      // keeps unit length, and the last column places the centre.
      const float model[16] = {along.x, along.y, along.z, 0, side.x * w, side.y * w, side.z * w, 0,
                               away.x,  away.y,  away.z,  0, middle.x,   middle.y,   middle.z,   1};
      std::memcpy(item.model, model, sizeof item.model);
      Color c = base;
      c.a *= share;
      SetColor(item.color, c);
      bucket.depthSum += Vec3::Dot(middle - cameraPosition, cameraForward);
      from = to;
    }
  }
}

// Refills the list for one frame. Without a camera the arrays are empty and the view, projection
// and light values keep what they held before, so check hasCamera first.
void SceneBatcher::Build(World& world, SceneDrawList& list) {
  list.instances.clear();
  list.opaque.clear();
  list.transparent.clear();
  Camera* camera = Camera::main();
  list.hasCamera = camera != nullptr;
  list.target = nullptr;
  list.depthNormals = false;
  if (!camera) return;
  list.view = camera->worldToCameraMatrix();
  list.projection = camera->projectionMatrix();
  list.cameraPosition = camera->transform().position();
  list.clearColor = camera->backgroundColor;
  // A borrowed pointer: the target has to stay alive until the list has been drawn.
  list.target = camera->targetTexture.get();
  list.depthNormals = list.target && camera->depthTextureMode == DepthTextureMode::DepthNormals;
  list.nearClip = camera->nearClipPlane;
  list.farClip = camera->farClipPlane;
  list.orthographic = camera->orthographic;

  const RenderRegistry* registry = world.FindModule<RenderRegistry>();
  // Only the first listed light counts. Removal swaps the last entry into the gap, so with lights
  // A, B and C, disabling A makes C the one used.
  const Light* light = registry && !registry->lights.empty() ? registry->lights.front() : nullptr;
  if (light) {
    list.lightDirection = light->transform().forward().Normalized();
    const Color c = light->color;
    list.lightColor = {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1};
  } else {
    list.lightDirection = RenderSettings::defaultLightDirection.Normalized();
    list.lightColor = RenderSettings::defaultLightColor;
  }
  list.ambient = RenderSettings::ambientLight;
  if (!registry) return;

  // Emptied rather than removed, so a pair drawn again this frame keeps its item storage.
  for (Bucket& bucket : buckets_) {
    bucket.items.clear();
    bucket.depthSum = 0;
  }
  const Vec3 cameraForward = camera->transform().forward();
  for (const MeshRenderer* renderer : registry->renderers) {
    if (!renderer->mesh || !renderer->material) continue;
    Bucket& bucket = BucketFor(renderer->mesh, renderer->material.get());
    // The renderer's own offset, rotation and scale apply first, inside the object's space.
    const Mat4 model = WorldMatrix(renderer->transform()) *
                       Mat4::TRS(renderer->meshOffset, renderer->meshRotation, renderer->meshScale);
    InstanceData& item = bucket.items.emplace_back();
    std::memcpy(item.model, model.m, sizeof item.model);
    SetColor(item.color, renderer->color());
    SetColor(item.reflect, renderer->reflectColor());
    // The translation column, meaning the mesh's origin in the world.
    const Vec3 at{model.m[12], model.m[13], model.m[14]};
    if (renderer->material->transparent) bucket.depthSum += Vec3::Dot(at - list.cameraPosition, cameraForward);
    for (const auto& more : renderer->moreMaterials) {
      if (!more) continue;
      // This may add a bucket, so `bucket` must not be used from here on.
      Bucket& coat = BucketFor(renderer->mesh, more.get());
      InstanceData& layer = coat.items.emplace_back();
      std::memcpy(layer.model, model.m, sizeof layer.model);
      SetColor(layer.color, more->color);
      SetColor(layer.reflect, {1, 1, 1, 0});
      if (more->transparent) coat.depthSum += Vec3::Dot(at - list.cameraPosition, cameraForward);
    }
  }
  AddParticles(*registry, camera->transform().rotation(), cameraForward, list.cameraPosition);
  AddTrails(*registry, cameraForward, list.cameraPosition);
  // A bucket left empty this frame is forgotten: its material may be gone.
  std::erase_if(buckets_, [](const Bucket& b) { return b.items.empty(); });
  // Erasing shifts the buckets, so the remembered index may now name another one.
  lastBucket_ = 0;

  for (const Bucket& bucket : buckets_) {
    // The first instance is read before the items are appended: buckets of 3 and 2 items get
    // ranges starting at 0 and 3. The average depth cannot divide by zero, as empty buckets are
    // already gone.
    DrawBatch batch{bucket.mesh, bucket.material, static_cast<uint32_t>(list.instances.size()),
                    static_cast<uint32_t>(bucket.items.size()),
                    bucket.depthSum / static_cast<float>(bucket.items.size())};
    list.instances.insert(list.instances.end(), bucket.items.begin(), bucket.items.end());
    (bucket.material->transparent ? list.transparent : list.opaque).push_back(batch);
  }
  // Farthest first, so nearer batches blend over those behind. Whole batches are ordered by
  // average depth: instances at 4 and 8 count as 6 and draw after a batch at 7. Within a batch,
  // instances keep the order they were added in.
  std::sort(list.transparent.begin(), list.transparent.end(),
            [](const DrawBatch& a, const DrawBatch& b) { return a.sortDepth > b.sortDepth; });
}

}  // namespace engine
