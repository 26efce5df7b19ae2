#include "game/camera/LevelPathFraming.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/machine/LevelController.h"

#include <algorithm>
#include <cmath>

namespace {
bool Same(CameraFraming::Band a, CameraFraming::Band b) {
  return a.bottom == b.bottom && a.top == b.top && a.halfWidth == b.halfWidth;
}

float ToNdc(float pixelsFromBottom, int height) { return 2 * pixelsFromBottom / static_cast<float>(height) - 1; }
}  // namespace

CameraFraming::Band LevelPathFraming::CurrentBand() const {
  const int h = std::max(1, engine::Screen::height());
  float top = 1 - 2 * topFraction;
  float bottom = -1 + 2 * bottomFraction;
  if (topEdge && topEdge->laidOut()) top = ToNdc(topEdge->screenRect().y, h);
  if (bottomEdge && bottomEdge->laidOut()) bottom = ToNdc(bottomEdge->screenRect().yMax(), h);
  const float sideHalfWidth = HalfWidthBesideColumns(std::max(1, engine::Screen::width()));
  if (top <= bottom) return {-1, 1, sideHalfWidth};  // the interface leaves no room: use the screen
  const float clear = (top - bottom) * margin;
  return {bottom + clear, top - clear, sideHalfWidth};
}

// The machine stands in the middle, so the column reaching furthest in bounds both sides.
float LevelPathFraming::HalfWidthBesideColumns(int width) const {
  const float w = static_cast<float>(width);
  float reach = 0;  // pixels from the nearer screen edge
  for (const engine::RectTransform* side : sideElements) {
    if (!side || !side->laidOut() || !side->gameObject().activeInHierarchy()) continue;
    const engine::Rect& r = side->screenRect();
    const float centre = r.x + r.width / 2;
    reach = std::max(reach, centre < w / 2 ? r.xMax() : w - r.x);
  }
  if (reach <= 0) return halfWidth;
  const float room = 1 - 2 * (reach + sideGap) / w;
  return std::clamp(room, 0.2f, halfWidth);
}

engine::Bounds LevelPathFraming::OpenPartsBox(const Level& level, int parts) const {
  const engine::Transform* root = level.partsTransform;
  const float tall = partPitch * static_cast<float>(std::max(parts, 1) - 1);
  engine::Bounds local{{partBox.min.x, partBox.min.y - tall, partBox.min.z}, partBox.max};
  if (!root) return local;
  // The parts hang upright and unscaled under their root, so the box's two opposite corners
  // stay opposite in the world.
  const engine::Vec3 a = root->TransformPoint(local.min), b = root->TransformPoint(local.max);
  engine::Bounds box{{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                     {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
  // Plain levels drop their balls from a chute standing on the spawn point: frame it too, or on
  // a low band its top collar reaches into the top bar.
  if (level.levelType == Level::LevelType::Balls && level.spawnTransform) {
    box.max.y = std::max(box.max.y, level.spawnTransform->position().y + chuteHeight);
  }
  return box;
}

namespace {
engine::Bounds Slice(const engine::Bounds& whole, float bottom, float height) {
  return {{whole.min.x, bottom, whole.min.z}, {whole.max.x, bottom + height, whole.max.z}};
}
}  // namespace

std::vector<engine::Bounds> LevelPathFraming::ViewBoxes(const Level& level, int parts, float aspect) const {
  const engine::Bounds whole = OpenPartsBox(level, parts);
  const float partHeight = partPitch;
  const float inView = std::max(1.0f, PartsInView(aspect));
  const float travel = partHeight * (static_cast<float>(parts) - inView);
  const std::size_t sways = std::max<std::size_t>(yaws.size(), 1);
  if (travel <= 1e-3f) return std::vector<engine::Bounds>(sways, whole);
  const float view = whole.size().y - travel;
  int steps = std::max(1, static_cast<int>(std::ceil(travel / (partHeight * std::max(partsPerPoint, 0.1f)) - 1e-3f)));
  // Whole sway cycles only, so the loop's seam sways like any other point.
  const int cycle = static_cast<int>(sways % 2 == 0 ? sways / 2 : sways);
  steps = (steps + cycle - 1) / cycle * cycle;
  // Up from the newest part to the top, then down again: the loop closes where it began.
  std::vector<engine::Bounds> boxes;
  for (int i = 0; i < 2 * steps; ++i) {
    const int up = i <= steps ? i : 2 * steps - i;
    boxes.push_back(Slice(whole, whole.min.y + travel * static_cast<float>(up) / static_cast<float>(steps), view));
  }
  return boxes;
}

void LevelPathFraming::Update() {
  const LevelController* levels = LevelController::instance;
  const Level* level = levels ? levels->currLevel : nullptr;
  if (!level) return;
  const int w = std::max(1, engine::Screen::width()), h = std::max(1, engine::Screen::height());
  const CameraFraming::Band band = CurrentBand();
  if (level == shapedLevel_ && w == shapedWidth_ && h == shapedHeight_ && Same(band, shapedBand_)) return;
  shapedLevel_ = level;
  shapedWidth_ = w;
  shapedHeight_ = h;
  shapedBand_ = band;
  Shape(*level, band, static_cast<float>(w) / static_cast<float>(h));
}

namespace {
// Between two points the camera cuts the chord of their arc round the machine and comes a
// little nearer than either point: frame the points for a band narrowed by as much.
CameraFraming::Band ForChords(CameraFraming::Band band, const std::vector<float>& yaws) {
  float widest = 0;
  for (std::size_t i = 0; i < yaws.size(); ++i) {
    widest = std::max(widest, std::abs(yaws[i] - yaws[(i + 1) % yaws.size()]));
  }
  // Twice the chord's own sag: the box's near side also turns towards the camera there.
  const float sag = std::cos(std::min(widest, 170.0f) * 3.14159265f / 360.0f);
  const float keep = sag * sag;
  const float middle = (band.bottom + band.top) / 2, half = (band.top - band.bottom) / 2 * keep;
  return {middle - half, middle + half, band.halfWidth * keep};
}
}  // namespace

void LevelPathFraming::Shape(const Level& level, CameraFraming::Band screenBand, float aspect) {
  const CameraFraming::Band band = ForChords(screenBand, yaws);
  for (std::size_t k = 0; k < level.camPathes.size(); ++k) {
    CameraPath* path = level.camPathes[k];
    if (!path) continue;
    const std::vector<engine::Bounds> boxes = ViewBoxes(level, static_cast<int>(k) + 1, aspect);
    const engine::Quat toPath = path->transform().rotation().Inverse();
    path->points.clear();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const float yaw = yaws.empty() ? 0 : yaws[i % yaws.size()];
      const CameraFraming::Pose pose = CameraFraming::Frame(boxes[i], yaw, fieldOfView, aspect, band);
      path->points.push_back({path->transform().InverseTransformPoint(pose.position), toPath * pose.rotation});
    }
  }
}
