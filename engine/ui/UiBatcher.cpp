/*
 * Rebuilds the frame's interface as one list of quads, canvas by canvas in drawing order. For each
 * canvas, Build lays out the nodes, moves popups and the spotlight to their places, then walks the
 * nodes and turns images and text into quads through Shape and Quad. Dims and backdrops go in just
 * before the node they belong to, and particles after the canvas's last node. Later quads cover
 * earlier ones, so the order of the calls is the stacking order. The member vectors are scratch
 * space refilled as the build goes, not state kept for callers.
 */
#include "engine/ui/UiBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/OverPopups.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/SpriteLooks.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Clamps before scaling, so a colour outside 0 to 1 saturates instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Uv {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // atlas pixels, top-left origin
};

// A quarter of the float maximum leaves room for the sums: the width 2 * kFar and the far edge
// -kFar + 2 * kFar both stay finite.
constexpr float kFar = std::numeric_limits<float>::max() / 4;
constexpr Rect kNoClip{-kFar, -kFar, 2 * kFar, 2 * kFar};

// One quad drawing the part `drawn` of a shape that fills `shape`: cutting `drawn` short of
// `shape` is how a bar shows its fill without squashing its rounded ends.
// Parts outside `clip` are cut off; the shape coordinates come from the cut corners, so a rounded
// shape is trimmed rather than squashed, and the atlas coordinates follow the cut.
void Quad(UiDrawList& list, Rect clip, Rect drawn, Rect shape, UiShape kind, float radius, Color color, Uv uv = {}) {
  if (drawn.width <= 0 || drawn.height <= 0 || color.a <= 0) return;
  const float x0 = std::max(drawn.x, clip.x), x1 = std::min(drawn.xMax(), clip.xMax());
  const float y0 = std::max(drawn.y, clip.y), y1 = std::min(drawn.yMax(), clip.yMax());
  if (x0 >= x1 || y0 >= y1) return;
  if (x0 != drawn.x || x1 != drawn.xMax() || y0 != drawn.y || y1 != drawn.yMax()) {
    // Finds the atlas coordinate at each cut edge, with y swapped because the atlas runs down. If
    // a quad from y 0 to 100 with atlas y 0 to 1 is clipped to start at 25, the top stays 0 and
    // the bottom becomes 0.75.
    const auto along = [](float from, float to, float t) { return from + (to - from) * t; };
    // The atlas's y runs down the screen: y0 of the atlas is the quad's top.
    uv = {along(uv.x0, uv.x1, (x0 - drawn.x) / drawn.width), along(uv.y1, uv.y0, (y1 - drawn.y) / drawn.height),
          along(uv.x0, uv.x1, (x1 - drawn.x) / drawn.width), along(uv.y1, uv.y0, (y0 - drawn.y) / drawn.height)};
    drawn = {x0, y0, x1 - x0, y1 - y0};
  }
  const Vec2 c = shape.center();
  const float hw = shape.width / 2, hh = shape.height / 2;
  // A corner cannot be rounder than half the shorter side: radius 18 on a 100 by 20 shape becomes
  // 10.
  const float r = std::clamp(radius, 0.0f, std::min(hw, hh));
  const uint8_t rgba[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  const float xs[2] = {drawn.x, drawn.xMax()};
  const float ys[2] = {drawn.y, drawn.yMax()};
  // The atlas runs top to bottom, the screen bottom to top.
  const float us[2] = {uv.x0, uv.x1};
  const float vs[2] = {uv.y1, uv.y0};
  for (int corner = 0; corner < 4; ++corner) {
    // Corners go bottom left, bottom right, top right, top left. Whatever draws the list relies on
    // four vertices per quad in this order.
    const int ix = corner == 1 || corner == 2 ? 1 : 0;
    const int iy = corner >= 2 ? 1 : 0;
    // The local position is measured from the centre of the full shape, not of the drawn part, so
    // a cut quad still shows the matching piece of the outline.
    UiVertex v{xs[ix], ys[iy], xs[ix] - c.x, ys[iy] - c.y, hw, hh, us[ix], vs[iy], r,
               static_cast<float>(static_cast<int>(kind)), {rgba[0], rgba[1], rgba[2], rgba[3]}};
    list.vertices.push_back(v);
  }
}

// Pattern coordinates over the whole shape (top-left origin, like the atlas), cut with the fill.
Uv PatternUv(Rect uvRect, Rect drawn, Rect shape) {
  // The caller must rule out a shape of zero width or height, since both are divisors. With the
  // default uvRect, a 200 wide shape filled over its left 50 gets x from 0 to 0.25, so the pattern
  // is cut rather than squeezed.
  const float x0 = uvRect.x + uvRect.width * (drawn.x - shape.x) / shape.width;
  const float x1 = uvRect.x + uvRect.width * (drawn.xMax() - shape.x) / shape.width;
  const float y0 = uvRect.y + uvRect.height * (shape.yMax() - drawn.yMax()) / shape.height;
  const float y1 = uvRect.y + uvRect.height * (shape.yMax() - drawn.y) / shape.height;
  return {x0, y0, x1, y1};
}

// Draws the outer shape and then the inner one over it, both tinted and both limited to the drawn
// part. The radius comes in canvas units and is scaled to pixels here.
void Shape(UiDrawList& list, Rect clip, const SpriteLook& look, Rect drawn, Rect shape, Color tint, float pixelsPerUnit,
           Rect uvRect = {0, 0, 1, 1}) {
  const bool patterned = look.shape == UiShape::Stripes || (look.hasInner && look.innerShape == UiShape::Stripes);
  const Uv uv = patterned && shape.width > 0 && shape.height > 0 ? PatternUv(uvRect, drawn, shape) : Uv{};
  Quad(list, clip, drawn, shape, look.shape, look.radius * pixelsPerUnit, Multiply(look.color, tint), uv);
  if (!look.hasInner) return;
  const float s = look.innerScale;
  // Centred in the full shape: at scale 0.7 a 100 wide shape has an inner one 70 wide, starting 15
  // in. When the fill stops at 10, the cut below gets width 10 - 15 = -5, and Quad drops it.
  const Rect inner{shape.x + shape.width * (1 - s) / 2, shape.y + shape.height * (1 - s) / 2, shape.width * s,
                   shape.height * s};
  // The inner shape is cut by the same fill as the outer one.
  const Rect cut{std::max(inner.x, drawn.x), std::max(inner.y, drawn.y),
                 std::min(inner.xMax(), drawn.xMax()) - std::max(inner.x, drawn.x),
                 std::min(inner.yMax(), drawn.yMax()) - std::max(inner.y, drawn.y)};
  const Uv innerUv = patterned && cut.width > 0 && cut.height > 0 ? PatternUv(uvRect, cut, inner) : Uv{};
  Quad(list, clip, cut, inner, look.innerShape, look.radius * s * pixelsPerUnit, Multiply(look.innerColor, tint), innerUv);
}
// Moves each side out by the given amount and then shifts the whole: a 100 wide rectangle grown by
// 7 is 114 wide.
Rect Grown(Rect r, float by, Vec2 shift = {}) { return {r.x - by + shift.x, r.y - by + shift.y, r.width + 2 * by, r.height + 2 * by}; }

// Blends the three colour channels only; alpha stays that of the first colour, and the caller sets
// it if it needs another.
Color Mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a}; }
}  // namespace

// Canvas units, so the frame reads the same on every screen.
void UiBatcher::AddBackdrop(const Canvas& canvas, const UiNode& popup, float pixelsPerUnit, UiDrawList& list) {
  // The popup's object must carry a Modal, which is read without a check. Its Image is optional:
  // without an enabled one the dim is still drawn at its full strength, but no frame.
  const auto* modal = popup.object->GetComponent<Modal>();
  const auto* panel = popup.object->GetComponent<Image>();
  // Dim, shadow and rim follow the panel's alpha, so a popup that fades in brings its surroundings
  // along.
  const float fade = panel && panel->enabled() ? panel->color.a : 1.0f;
  const Vec2 size = canvas.size();
  const Rect screen{0, 0, size.x * pixelsPerUnit, size.y * pixelsPerUnit};
  Color dim = modal->backdrop;
  dim.a *= fade;
  Quad(list, kNoClip, screen, screen, UiShape::RoundedRect, 0, dim);
  if (!modal->framed || !panel || !panel->enabled()) return;
  const SpriteLook look = SpriteLooks::Of(panel->sprite);
  // The smaller axis of the popup's scale sizes the frame, so it shrinks with a popup that is
  // animated open.
  const float ppu = pixelsPerUnit * std::min(popup.scale.x, popup.scale.y);
  const Rect rect = popup.rect->screenRect();
  constexpr float kShadowDrop = 22, kShadowSpread = 14, kRim = 7;
  // Shadow first, then rim; the panel itself follows from the loop in Build and covers the middle
  // of both. Adding the spread to the radius keeps the grown corners parallel to the panel's.
  const Rect shadow = Grown(rect, kShadowSpread * ppu, {0, -kShadowDrop * ppu});
  Quad(list, kNoClip, shadow, shadow, look.shape, (look.radius + kShadowSpread) * ppu, {0, 0, 0, 0.45f * fade});
  const Rect rim = Grown(rect, kRim * ppu);
  Color rimColor = Mix(look.color, Color::White(), 0.45f);
  rimColor.a = fade;
  Quad(list, kNoClip, rim, rim, look.shape, (look.radius + kRim) * ppu, rimColor);
}

// Four rectangles round the hole rather than a cut-out shape: the dim stays plain quads.
void UiBatcher::AddSpotlightDim(const Canvas& canvas, const UiNode& pointer, float pixelsPerUnit, UiDrawList& list) {
  const auto* spotlight = pointer.object->GetComponent<Spotlight>();
  const RectTransform* hole = spotlight->hole;
  // With no hole set, the spotlight falls on the parent of the pointer object.
  if (!hole) {
    const Transform* parent = pointer.object->transform().parent();
    hole = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  }
  const Vec2 size = canvas.size();
  const Rect screen{0, 0, size.x * pixelsPerUnit, size.y * pixelsPerUnit};
  // Without a rectangle to spare, the whole screen is dimmed.
  if (!hole || !hole->laidOut()) {
    Quad(list, kNoClip, screen, screen, UiShape::RoundedRect, 0, spotlight->dim);
    return;
  }
  const Rect r = Grown(hole->screenRect(), spotlight->padding * pixelsPerUnit);
  // Clamping keeps the strips from overlapping or leaving the screen. On a 100 by 100 screen, a
  // hole at x 20 to 40 and y 30 to 60 gives 100 by 30 below, 100 by 40 above, 20 by 30 on the left
  // and 60 by 30 on the right. A hole wholly off screen collapses, and the strips cover
  // everything.
  const float x0 = std::clamp(r.x, 0.0f, screen.width), x1 = std::clamp(r.xMax(), 0.0f, screen.width);
  const float y0 = std::clamp(r.y, 0.0f, screen.height), y1 = std::clamp(r.yMax(), 0.0f, screen.height);
  const Rect parts[] = {{0, 0, screen.width, y0},
                        {0, y1, screen.width, screen.height - y1},
                        {0, y0, x0, y1 - y0},
                        {x1, y0, screen.width - x1, y1 - y0}};
  for (const Rect& part : parts) {
    if (part.width > 0 && part.height > 0) Quad(list, kNoClip, part, part, UiShape::RoundedRect, 0, spotlight->dim);
  }
}

void UiBatcher::AddImage(const Image& image, const UiNode& node, float pixelsPerUnit, Rect clip, UiDrawList& list) {
  const Rect shape = node.rect->screenRect();
  Rect drawn = shape;
  const float fill = image.fillAmount();
  if (fill <= 0) return;
  // Only the drawn part shrinks, while the shape keeps its full size for the outline and pattern.
  // A 200 wide image at 0.25 draws 50, from its left edge or, with fillFromEnd, starting 150 in.
  if (fill < 1) {
    if (image.fillMethod == Image::FillMethod::Horizontal) {
      drawn.width = shape.width * fill;
      if (image.fillFromEnd) drawn.x = shape.xMax() - drawn.width;
    } else {
      drawn.height = shape.height * fill;
      if (image.fillFromEnd) drawn.y = shape.yMax() - drawn.height;
    }
  }
  Shape(list, clip, SpriteLooks::Of(image.sprite), drawn, shape, image.color, pixelsPerUnit * std::min(node.scale.x, node.scale.y),
        image.uvRect);
}

void UiBatcher::AddText(const Text& text, const UiNode& node, float pixelsPerUnit, Rect clip, UiDrawList& list) {
  if (text.text.empty()) return;
  ui::GlyphAtlas& atlas = ui::GlyphAtlas::Shared();
  if (!atlas.ok()) return;
  if (text.richText) {
    runs_ = ParseRichText(text.text, text.color, text.fontSize);
  } else {
    runs_.assign(1, TextRun{text.text, -1, false, false, text.color, text.fontSize});
  }
  // Applied after parsing, so the label's own bold overrides runs whose tags left them plain.
  if (text.bold) {
    for (TextRun& run : runs_) run.bold = true;
  }
  items_.clear();
  const float ppu = pixelsPerUnit * node.scale.y;
  // Below a pixel the glyphs would be drawn at their smallest size instead: a label left
  // behind by the element that shrank away.
  if (text.fontSize * ppu < 1.0f || node.scale.x <= 0) return;
  // The layout may shrink the text to fit. The scale it returns is passed on to the inline icons
  // below, so their corner radius shrinks with them.
  const float drawnScale = ui::LayOutText(runs_, {node.rect->screenRect(), ppu, text.alignment, text.wrap, text.shrinkToFit},
                                          atlas, items_);
  for (const ui::TextItem& item : items_) {
    if (item.icon >= 0) {
      const Sprite* sprite = SpriteSheet::Icon(item.icon);
      if (!sprite) continue;
      // A copy, because the tint below changes the colours for this one icon and must not reach
      // the shared look.
      SpriteLook look = SpriteLooks::Of(sprite);
      if (item.tint) {
        look.color = item.color;
        look.innerColor = Multiply(look.innerColor, item.color);
      }
      Shape(list, clip, look, item.rect, item.rect, {1, 1, 1, item.color.a}, ppu * drawnScale);
      continue;
    }
    Quad(list, clip, item.rect, item.rect, UiShape::Glyph, 0, item.color,
         {static_cast<float>(item.atlasX), static_cast<float>(item.atlasY), static_cast<float>(item.atlasX + item.atlasW),
          static_cast<float>(item.atlasY + item.atlasH)});
  }
}

void UiBatcher::AddParticles(const World& world, const Canvas& canvas, float pixelsPerUnit, UiDrawList& list) {
  const auto* registry = world.FindModule<RenderRegistry>();
  if (!registry) return;
  for (const ParticleSystem* system : registry->particleSystems) {
    // Each system belongs to one canvas, so it is skipped for the others and drawn once.
    if (system->canvasObject() != &canvas.gameObject()) continue;
    for (int i = 0; i < system->aliveCount(); ++i) {
      const ParticleSystem::Particle& p = system->particle(i);
      // The same shrink and fade as in the scene, so one burst looks alike in either place.
      const float left = 1.0f - p.age / p.life;
      // Size falls steadily to half while alpha holds until half the life is gone. With a quarter
      // of the life left, size is 0.5 + 0.125 = 0.625 of full and alpha is 0.5.
      const float size = system->size * (0.5f + 0.5f * left) * pixelsPerUnit;
      Color c = system->color;
      c.a *= std::min(1.0f, 2.0f * left);
      const Rect r{p.position.x * pixelsPerUnit - size / 2, p.position.y * pixelsPerUnit - size / 2, size, size};
      Quad(list, kNoClip, r, r, UiShape::Ellipse, 0, c);
    }
  }
}

void UiBatcher::Build(World& world, UiDrawList& list) {
  list.vertices.clear();
  list.atlas = &ui::GlyphAtlas::Shared().image();
  ui::CanvasesInOrder(world, canvases_);
  for (Canvas* canvas : canvases_) {
    nodes_.clear();
    ui::LayOut(*canvas, nodes_);
    const float ppu = canvas->scaleFactor();
    ScrollView::Viewports(canvas->gameObject(), viewports_);
    // These steps settle the order of nodes_ and return positions in it. The loop compares its
    // index with them, so nothing may reorder nodes_ after this point.
    std::size_t topModal = ui::RaiseTopModal(nodes_);
    const std::size_t overPopups = ui::RaiseOverPopups(nodes_, topModal);
    const std::size_t underPopups = std::min(topModal, overPopups);
    const std::size_t spotlight = ui::RaiseSpotlight(nodes_, underPopups);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      const UiNode& node = nodes_[i];
      // The dim goes in just before the pointer's node, so it darkens what was drawn earlier and
      // leaves the pointer bright. It is left out when the spotlight does not come before the
      // popups.
      if (i == spotlight && spotlight < underPopups) AddSpotlightDim(*canvas, node, ppu, list);
      if (i == topModal) AddBackdrop(*canvas, node, ppu, list);
      Rect clip = kNoClip;
      // The clip starts unlimited and is narrowed only for a node under a viewport.
      ScrollView::ClipOf(*node.object, viewports_, clip);
      // In component order, so an image under a label on the same object stays under it.
      for (const auto& component : node.object->components()) {
        if (!component->enabled() || component->destroyed()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
          AddImage(*image, node, ppu, clip, list);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
          AddText(*text, node, ppu, clip, list);
        }
      }
    }
    // Added after the nodes, so particles lie over this canvas, popups included, but under the
    // canvases that follow.
    AddParticles(world, *canvas, ppu, list);
  }
}

}  // namespace engine
