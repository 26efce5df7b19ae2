#pragma once
// LevelPathFraming: shapes the current level's camera paths for the screen at hand. Path k - 1
// frames the first k parts inside the band between the top bar and the strip, so opening a
// part backs the camera off just enough; every point of a path is one sway angle round the
// machine at the distance that angle needs. A machine taller than a phone can show readably
// is not shrunk to a thin column: the view holds a few parts' height and its path is a loop
// that starts on the newest part at the bottom, climbs to the top where the balls come in and
// comes back down, so a longer machine takes longer to go round. The paths are shaped again
// whenever the window's size or the interface's band changes (a rotated phone, a resized
// window).
#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraFraming.h"

#include <vector>

class Level;

class LevelPathFraming : public engine::Behaviour<LevelPathFraming> {
 public:
  std::vector<float> yaws{0, 12, 0, -12};  // degrees, one path point each, round the chain
  float fieldOfView = 50;                  // the camera's own, not a pinch-zoomed one
  engine::RectTransform* topEdge = nullptr;     // its lower edge bounds the band from above
  engine::RectTransform* bottomEdge = nullptr;  // its upper edge bounds the band from below
  // Buttons in the screen's side columns: the machine keeps clear of them (plus `sideGap`), so
  // none of them stands on its walls.
  std::vector<engine::RectTransform*> sideElements;
  float sideGap = 12;  // screen pixels
  float topFraction = 0.14f;     // screen heights taken above the band while nothing is laid out
  float bottomFraction = 0.22f;  // ... and below it
  float margin = 0.03f;          // of the band's height, kept clear at each end
  float halfWidth = 0.9f;        // of the screen's half width the machine may fill
  // One part's box in its own coordinates: part n hangs `partPitch` below part n - 1, its top
  // reaching over the part above where the first ball drops in.
  engine::Bounds partBox{{-2.25f, -3.2f, -0.21f}, {2.25f, 0, 0.21f}};
  float partPitch = 3.2f;
  float chuteHeight = 0.9f;  // world units from a plain level's spawn point to its chute's top
  // The most parts' height the view holds before it travels instead of backing off.
  float portraitPartsInView = 3;
  float landscapePartsInView = 1.5f;
  float partsPerPoint = 1;  // how far the view travels between two points of a travelling path

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(topEdge);
    map.Remap(bottomEdge);
    for (auto*& side : sideElements) map.Remap(side);
  }

  // The band the machine is framed in now, in normalised device coordinates.
  CameraFraming::Band CurrentBand() const;
  // The world box of the first `parts` parts of `level`.
  engine::Bounds OpenPartsBox(const Level& level, int parts) const;
  float PartsInView(float aspect) const { return aspect < 1 ? portraitPartsInView : landscapePartsInView; }
  // What each point of path `parts` - 1 frames, in the path's order; point i sways by
  // yaws[i % yaws.size()].
  std::vector<engine::Bounds> ViewBoxes(const Level& level, int parts, float aspect) const;

 private:
  void Shape(const Level& level, CameraFraming::Band band, float aspect);
  float HalfWidthBesideColumns(int width) const;

  const Level* shapedLevel_ = nullptr;
  int shapedWidth_ = 0, shapedHeight_ = 0;
  CameraFraming::Band shapedBand_{};
};
