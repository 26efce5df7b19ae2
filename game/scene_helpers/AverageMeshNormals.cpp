/*
 * Bakes averaged normals into the vertex colours of mesh copies and gives those copies to the
 * renderers below the object. Start sends each renderer's mesh through a world module, which
 * builds the copy on the first request for a mesh id and returns the same one afterwards. The
 * module owns the copies; renderers and the component hold plain pointers to them.
 */
#include "game/scene_helpers/AverageMeshNormals.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace {
// The smoothed copy of each mesh, by the mesh's id (never reused), for the world's whole run.
class SmoothedMeshes : public engine::WorldModule {
 public:
  explicit SmoothedMeshes(engine::World& /*world*/) {}

  const engine::Mesh* Of(const engine::Mesh& source) {
    // The reference survives the second insertion below: a rehash of an unordered_map invalidates
    // iterators, not references to its elements.
    auto& slot = copies_[source.id()];
    if (!slot) {
      slot = std::make_shared<engine::Mesh>(source);
      slot->colors = AverageMeshNormals::SmoothedNormalColours(*slot);
      slot->MarkChanged();
      copies_[slot->id()] = slot;  // a copy handed out again stays itself
    }
    return slot.get();
  }

 private:
  std::unordered_map<uint64_t, std::shared_ptr<engine::Mesh>> copies_;
};
}  // namespace

std::vector<engine::Color> AverageMeshNormals::SmoothedNormalColours(const engine::Mesh& mesh) {
  std::vector<VertInfo> verts(mesh.positions.size());
  // Exact equality of positions, as the mesh stores them: ordered by their three coordinates.
  std::map<std::tuple<float, float, float>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < verts.size(); ++i) {
    const engine::Vec3 p = mesh.positions[i];
    verts[i] = {p, static_cast<int>(i), i < mesh.normals.size() ? mesh.normals[i] : engine::Vec3{}, {}};
    // Keys compare by value, so 0.0 and -0.0 share a group, while corners a rounding error apart
    // do not.
    groups[{p.x, p.y, p.z}].push_back(i);
  }
  for (const auto& [position, members] : groups) {
    engine::Vec3 sum;
    for (std::size_t i : members) sum += verts[i].normal;
    // Three box faces meeting with normals (1,0,0), (0,1,0), (0,0,1) give (1/3,1/3,1/3); exactly
    // opposite normals cancel to zero.
    const engine::Vec3 mean = sum * (1.0f / static_cast<float>(members.size()));
    for (std::size_t i : members) verts[i].averagedNormal = mean;
  }
  std::vector<engine::Color> colours(verts.size());
  for (const VertInfo& v : verts) {
    colours[static_cast<std::size_t>(v.origIndex)] = {v.averagedNormal.x, v.averagedNormal.y, v.averagedNormal.z, 1};
  }
  return colours;
}

void AverageMeshNormals::Start() {
  std::vector<engine::MeshRenderer*> renderers;
  gameObject().GetComponentsInChildren(renderers);
  auto& smoothed = gameObject().world().GetModule<SmoothedMeshes>();
  for (engine::MeshRenderer* renderer : renderers) {
    if (!renderer->mesh) continue;
    renderer->mesh = smoothed.Of(*renderer->mesh);
    meshSources_.push_back(renderer->mesh);
  }
}
