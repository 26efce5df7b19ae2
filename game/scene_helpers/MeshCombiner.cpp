/*
 * Gathers the enabled renderers' meshes below the object into one world-space mesh, shows it
 * through a renderer on the target and switches the merged pieces off. The list of hidden pieces
 * links the methods: Build fills it, and both a rebuild and ResetMesh empty it by switching those
 * pieces on again.
 */
#include "game/scene_helpers/MeshCombiner.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"

#include <vector>

namespace {
// A renderer's vertex in the world: its own offset, turn and scale inside its object first.
engine::Vec3 ToWorld(const engine::MeshRenderer& r, engine::Vec3 v) {
  const engine::Vec3 inObject = r.meshOffset + r.meshRotation * engine::Vec3::Scale(v, r.meshScale);
  return r.transform().TransformPoint(inObject);
}
}  // namespace

void MeshCombiner::Build() {
  // Pieces hidden by an earlier build must be on again first, or the enabled test below would
  // leave them out.
  ShowPieces();
  std::vector<engine::MeshRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers, true);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "CombinedMesh";
  std::vector<engine::MeshRenderer*> merged;
  for (engine::MeshRenderer* r : renderers) {
    // A switched-off renderer draws nothing (an unseen region): merged, it would show.
    if (!r->mesh || r == added_ || !r->enabled()) continue;
    merged.push_back(r);
    const auto base = static_cast<uint32_t>(mesh->positions.size());
    const engine::Quat turn = r->transform().rotation() * r->meshRotation;
    for (std::size_t i = 0; i < r->mesh->positions.size(); ++i) {
      mesh->positions.push_back(ToWorld(*r, r->mesh->positions[i]));
      const engine::Vec3 n = i < r->mesh->normals.size() ? r->mesh->normals[i] : engine::Vec3{};
      const engine::Vec3 s = r->meshScale;
      // Normals take the inverse of the scale, so a stretched box keeps its faces' directions.
      mesh->normals.push_back((turn * engine::Vec3{n.x / s.x, n.y / s.y, n.z / s.z}).Normalized());
    }
    // Indices count from each mesh's own first vertex, so they shift by the vertices already
    // merged: after 24 vertices, index 3 becomes 27.
    for (uint32_t index : r->mesh->indices) mesh->indices.push_back(base + index);
  }
  // Without a target it stops before any piece is hidden, so the pieces go on drawing.
  if (!targetObj) return;
  combined_ = std::move(mesh);
  added_ = targetObj->GetComponent<engine::MeshRenderer>();
  if (!added_) added_ = &targetObj->AddComponent<engine::MeshRenderer>();
  added_->mesh = combined_.get();
  if (material) added_->material = material;
  if (!merged.empty()) added_->SetColor(merged.front()->color());
  for (engine::MeshRenderer* piece : merged) {
    // The target's own renderer may have been merged as a piece; it now draws the combined mesh
    // and must stay on.
    if (piece == added_) continue;
    piece->SetEnabled(false);
    hidden_.push_back(piece);
  }
  // The vertices already hold world positions, so a turn or offset here would apply twice. It
  // comes after they are read, since moving the target also moves any pieces under it.
  targetObj->transform().SetRotation({});
  targetObj->transform().SetPosition({});
}

void MeshCombiner::ShowPieces() {
  for (engine::MeshRenderer* piece : hidden_) piece->SetEnabled(true);
  hidden_.clear();
}

void MeshCombiner::ResetMesh() {
  ShowPieces();
  if (!targetObj) return;
  if (auto* box = targetObj->GetComponent<engine::BoxCollider>()) engine::Destroy(*box);
  if (auto* renderer = targetObj->GetComponent<engine::MeshRenderer>()) engine::Destroy(*renderer);
  added_ = nullptr;
}
