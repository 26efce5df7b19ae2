#pragma once
// MeshCombiner: merges the meshes under it into one mesh drawn by one renderer on `targetObj`,
// for a static set piece of many pieces. The merged mesh is in world coordinates, so the target
// is moved to the origin unturned. The pieces it merged stop drawing (their colliders stay);
// ResetMesh takes the merged mesh away and lets them draw again. Build and ResetMesh are for the
// scene or tools, never for the game's frames; `buildAtStart` builds once, when the scene's
// first frame has everything in place.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

class MeshCombiner : public engine::Behaviour<MeshCombiner> {
 public:
  engine::GameObject* targetObj = nullptr;
  std::shared_ptr<engine::Material> material;
  bool buildAtStart = false;

  void Start() override {
    if (buildAtStart) Build();
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(targetObj);
    map.Remap(added_);
    for (engine::MeshRenderer*& piece : hidden_) map.Remap(piece);
  }
  void Build();
  void ResetMesh();

  const engine::Mesh* combined() const { return combined_.get(); }

 private:
  std::shared_ptr<engine::Mesh> combined_;  // shared with a clone until it builds its own
  engine::MeshRenderer* added_ = nullptr;
  std::vector<engine::MeshRenderer*> hidden_;  // the pieces merged, drawn by the merged mesh
  void ShowPieces();
};
