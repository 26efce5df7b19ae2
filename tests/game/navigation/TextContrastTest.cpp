// Every text of the level screen, on the HUD and in every popup with all its parts shown, stands
// out from what is drawn behind it by a contrast ratio of at least 4.5:1. The background is
// worked out as the drawing does it: the images drawn before the text whose rectangles hold the
// text's middle, composited in order over the camera's background, with the sprite's own colour
// (and its inner shape where the middle falls inside it) times the image's tint.
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/SpriteLooks.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/ui/SwitchButtons.h"
#include "support/LevelSceneFixture.h"
#include "support/ObjectPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
using engine::Color;
using engine::Rect;

double Linear(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Over(Color top, Color under) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Rect Inner(Rect r, float scale) {
  return {r.x + r.width * (1 - scale) / 2, r.y + r.height * (1 - scale) / 2, r.width * scale, r.height * scale};
}

class TextContrastTest : public testing_support::LevelSceneFixture {
 protected:
  engine::GameObject& Canvas() { return *world->activeScene().Find("Canvas"); }

  // Checks every drawn text of the canvas as it is laid out now.
  void CheckTexts(const std::string& state) {
    std::vector<engine::UiNode> nodes;
    engine::ui::LayOut(*Canvas().GetComponent<engine::Canvas>(), nodes);
    // Under a popup only the popup is read; the rest lies under its dimmed backdrop.
    const std::size_t first = engine::ui::RaiseTopModal(nodes) == nodes.size() ? 0 : engine::ui::RaiseTopModal(nodes);
    const Color base = world->activeScene().FindObjectOfType<engine::Camera>()->backgroundColor;
    for (std::size_t i = first; i < nodes.size(); ++i) {
      const auto* text = nodes[i].object->GetComponent<engine::Text>();
      if (!text || !text->enabled() || nodes[i].scale.x <= 0 || Faded(*nodes[i].object)) continue;
      const Rect rect = nodes[i].rect->screenRect();
      if (rect.width <= 0 || rect.height <= 0) continue;
      const engine::Vec2 middle = rect.center();
      Color behind = base;
      for (std::size_t j = 0; j <= i; ++j) {
        const auto* image = nodes[j].object->GetComponent<engine::Image>();
        if (!image || !image->enabled() || image->fillAmount() < 1 || nodes[j].scale.x <= 0) continue;
        const Rect under = nodes[j].rect->screenRect();
        if (!under.Contains(middle)) continue;
        const engine::SpriteLook& look = engine::SpriteLooks::Of(image->sprite);
        Color paint = Times(look.color, image->color);
        if (look.hasInner && Inner(under, look.innerScale).Contains(middle)) paint = Times(look.innerColor, image->color);
        paint.a = Times(look.color, image->color).a;  // the animation's fade is not the look's
        behind = Over(paint, behind);
      }
      const double ratio = Contrast({text->color.r, text->color.g, text->color.b, 1}, behind);
      EXPECT_GE(ratio, 4.5) << state << ": " << PathOf(*nodes[i].object) << " (\"" << text->text << "\") has contrast "
                            << ratio;
    }
  }

  // A control the game fades out to show it does nothing now is exempt, as inactive controls
  // are from contrast rules.
  static bool Faded(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
      const auto* image = t->gameObject().GetComponent<engine::Image>();
      if (image && image->color.a < 0.6f) return true;
    }
    return false;
  }

  static void ShowAll(engine::GameObject& object) {
    object.SetActive(true);
    for (engine::Transform* child : object.transform().children()) ShowAll(child->gameObject());
  }
};

TEST_F(TextContrastTest, EveryTextStandsOutFromWhatIsBehindIt) {
  StartLevel();
  Frames(2);
  CheckTexts("the level screen");
  std::vector<engine::Modal*> popups;
  Canvas().GetComponentsInChildren(popups, /*includeInactive=*/true);
  for (engine::Modal* popup : popups) {
    // Shown once so that the popup's code paints its parts, then every part shown at once.
    ShowAll(popup->gameObject());
    Seconds(1);  // and grown in
    ShowAll(popup->gameObject());
    // A popup with tabs shows one page at a time: each is read on its own.
    std::vector<SwitchButtons*> strips;
    popup->gameObject().GetComponentsInChildren(strips);
    for (SwitchButtons* strip : strips) {
      for (std::size_t id = 0; id < strip->switchButts.size(); ++id) {
        strip->Select(static_cast<int>(id));
        ShowAll(*strip->switchButts[id].menu);
        CheckTexts(popup->gameObject().name() + ", page " + strip->switchButts[id].menu->name());
      }
    }
    if (strips.empty()) CheckTexts(popup->gameObject().name());
    popup->gameObject().SetActive(false);
  }
}

}  // namespace
