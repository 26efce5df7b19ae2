// The top popup is drawn last, over a dimmed backdrop, with a shadow and a rim on its panel;
// what comes after it in the hierarchy (floating texts, drifting offers) lies beneath it.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/OverPopups.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Spotlight.h"
#include "engine/ui/UiBatcher.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {
using ::testing::ElementsAre;

class PopupDrawOrderTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    canvas = &scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // A 200x200 square in the canvas's middle, painted one pure colour the test can tell apart.
  engine::GameObject& Square(engine::GameObject& parent, const char* name, engine::Color color) {
    auto& object = scene().CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {200, 200};
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    return object;
  }

  engine::GameObject& Popup(const char* name, engine::Color color) {
    auto& popup = Square(*canvas, name, color);
    popup.AddComponent<engine::Modal>();
    return popup;
  }

  // One letter per quad, from its colour: what the frame draws, bottom first.
  std::string Order() {
    engine::UiDrawList list;
    batcher.Build(*world, list);
    std::string order;
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) {
      const uint8_t* c = list.vertices[i].rgba;
      if (c[0] == 255 && c[1] == 0 && c[2] == 0) order += 'R';
      else if (c[0] == 0 && c[1] == 255 && c[2] == 0) order += 'G';
      else if (c[0] == 0 && c[1] == 0 && c[2] == 255) order += 'B';
      else if (c[0] == 0 && c[1] == 0 && c[2] == 0) order += 's';  // shadow
      else if (c[3] < 255) order += 'd';                            // the dimmed backdrop
      else order += 'r';                                            // rim
    }
    return order;
  }

  engine::GameObject* canvas = nullptr;
  engine::UiBatcher batcher;
};

TEST_F(PopupDrawOrderTest, TheTopPopupComesLastOverItsBackdropShadowAndRim) {
  auto& popup = Popup("Popup", {1, 0, 0, 1});
  Square(popup, "Close", {0, 0, 1, 1});
  Square(*canvas, "FloatingText", {0, 1, 0, 1});
  EXPECT_EQ(Order(), "GdsrRB");
  popup.SetActive(false);
  EXPECT_EQ(Order(), "G");
}

TEST_F(PopupDrawOrderTest, OnlyTheLastShownPopupIsRaisedAndAPlainOneHasNoFrame) {
  Popup("Under", {0, 0, 1, 1});
  auto& top = Popup("Top", {1, 0, 0, 1});
  top.GetComponent<engine::Modal>()->framed = false;
  Square(*canvas, "FloatingText", {0, 1, 0, 1});
  EXPECT_EQ(Order(), "BGdR");
}

// Icons in flight, launched from the popup, stay in sight above it and its backdrop.
TEST_F(PopupDrawOrderTest, ALayerOverPopupsComesAfterTheTopPopup) {
  Square(*canvas, "Flights", {0, 1, 0, 1}).AddComponent<engine::OverPopups>();
  auto& popup = Popup("Popup", {1, 0, 0, 1});
  popup.GetComponent<engine::Modal>()->framed = false;
  Square(*canvas, "Later", {0, 0, 1, 1});
  EXPECT_EQ(Order(), "BdRG");
  popup.SetActive(false);
  EXPECT_EQ(Order(), "BG");
}

TEST_F(PopupDrawOrderTest, TheBackdropFadesWithThePanel) {
  auto& popup = Popup("Popup", {1, 0, 0, 0.5f});
  popup.GetComponent<engine::Modal>()->framed = false;
  engine::UiDrawList list;
  batcher.Build(*world, list);
  ASSERT_EQ(list.vertices.size(), 8u);
  const float expected = popup.GetComponent<engine::Modal>()->backdrop.a * 0.5f * 255;
  EXPECT_NEAR(list.vertices[0].rgba[3], expected, 1.0f);
}

// A tutorial's finger: everything but its target is dimmed beneath it, the finger drawn over the
// dim even though later elements come after it, and a popup still lies above all of it.
TEST_F(PopupDrawOrderTest, ASpotlightDimsAllButItsTargetAndLiesUnderTheTopPopup) {
  auto& target = Square(*canvas, "Target", {0, 0, 1, 1});
  auto& finger = Square(target, "Finger", {0, 1, 0, 1});
  finger.GetComponent<engine::RectTransform>()->sizeDelta = {40, 40};
  auto& spotlight = finger.AddComponent<engine::Spotlight>();
  Square(*canvas, "Later", {1, 0, 0, 1});
  EXPECT_EQ(Order(), "BRddddG");

  // The four dims leave the target's rectangle (and its padding) clear and cover the rest.
  engine::UiDrawList list;
  batcher.Build(*world, list);
  const engine::Rect hole = target.GetComponent<engine::RectTransform>()->screenRect();
  const auto& screen = *canvas->GetComponent<engine::Canvas>();
  const float pad = spotlight.padding * screen.scaleFactor();
  const float screenArea = screen.size().x * screen.size().y * screen.scaleFactor() * screen.scaleFactor();
  float dimmed = 0;
  for (std::size_t i = 2 * 4; i < 6 * 4; i += 4) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (std::size_t k = i; k < i + 4; ++k) {
      x0 = std::min(x0, list.vertices[k].x), x1 = std::max(x1, list.vertices[k].x);
      y0 = std::min(y0, list.vertices[k].y), y1 = std::max(y1, list.vertices[k].y);
    }
    const bool apart = x1 <= hole.x - pad + 0.5f || x0 >= hole.xMax() + pad - 0.5f || y1 <= hole.y - pad + 0.5f ||
                       y0 >= hole.yMax() + pad - 0.5f;
    EXPECT_TRUE(apart) << "a dim over the target";
    dimmed += (x1 - x0) * (y1 - y0);
  }
  const float holeArea = (hole.width + 2 * pad) * (hole.height + 2 * pad);
  EXPECT_NEAR(dimmed + holeArea, screenArea, screenArea * 0.001f);

  auto& popup = Popup("Popup", {1, 1, 1, 1});
  popup.GetComponent<engine::Modal>()->framed = false;
  EXPECT_EQ(Order(), "BRddddGdr");
  finger.SetActive(false);
  popup.SetActive(false);
  EXPECT_EQ(Order(), "BR");
}

}  // namespace
