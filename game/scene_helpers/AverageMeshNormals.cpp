#include "game/scene_helpers/AverageMeshNormals.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <map>
#include <tuple>

std::vector<engine::Color> AverageMeshNormals::SmoothedNormalColours(const engine::Mesh& mesh) {
  std::vector<VertInfo> verts(mesh.positions.size());
  // Exact equality of positions, as the mesh stores them: ordered by their three coordinates.
  std::map<std::tuple<float, float, float>, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < verts.size(); ++i) {
    const engine::Vec3 p = mesh.positions[i];
    verts[i] = {p, static_cast<int>(i), i < mesh.normals.size() ? mesh.normals[i] : engine::Vec3{}, {}};
    groups[{p.x, p.y, p.z}].push_back(i);
  }
  for (const auto& [position, members] : groups) {
    engine::Vec3 sum;
    for (std::size_t i : members) sum += verts[i].normal;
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
  for (engine::MeshRenderer* renderer : renderers) {
    if (!renderer->mesh) continue;
    auto own = std::make_shared<engine::Mesh>(*renderer->mesh);
    own->colors = SmoothedNormalColours(*own);
    own->MarkChanged();
    renderer->mesh = own.get();
    meshSources_.push_back(std::move(own));
  }
}
