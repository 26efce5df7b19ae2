// The map glides a popup to its middle. A popup is asked for as it opens, before the layout has
// given it a place: it is aimed at once it has one (asked too early, the map stayed put and a
// popup low on a short screen stayed cut off).
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"
#include "game/navigation/ScrollSnaper.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ScrollSnaperTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    engine::Screen::Driver::SetSize(1080, 1920, 1);
    auto& canvasObject = scene().CreateObject("Canvas");
    canvas = &canvasObject.AddComponent<engine::Canvas>();
    auto& map = scene().CreateObject("Map", &canvasObject.transform());
    viewport = &map.AddComponent<engine::RectTransform>();
    viewport->Stretch();
    auto& scroll = map.AddComponent<engine::ScrollView>();
    scroll.horizontal = false;
    auto& content = scene().CreateObject("Content", &map.transform());
    auto& rect = content.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 6000};
    scroll.content = &rect;
    popup = &scene().CreateObject("Popup", &content.transform());
    auto& place = popup->AddComponent<engine::RectTransform>();
    place.anchorMin = place.anchorMax = {0.5f, 1};
    place.sizeDelta = {800, 400};
    place.anchoredPosition = {0, -2500};
    popup->SetActive(false);
    auto& snaper = map.AddComponent<ScrollSnaper>();
    snaper.scroll = &scroll;
    Step(1);
  }
  void TearDown() override { engine::Screen::Driver::Reset(); }

  // Frames as the window plays them: the interface is laid out after each.
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      nodes.clear();
      engine::ui::LayOut(*canvas, nodes);
    }
  }
  float Miss() const {
    return popup->GetComponent<engine::RectTransform>()->screenRect().center().y - viewport->screenRect().center().y;
  }

  engine::Canvas* canvas = nullptr;
  engine::RectTransform* viewport = nullptr;
  engine::GameObject* popup = nullptr;
  std::vector<engine::UiNode> nodes;
};

TEST_F(ScrollSnaperTest, APopupAskedForAsItOpensComesToTheMiddle) {
  ScrollSnaper::instance->SetFollowPos(*popup);
  popup->SetActive(true);
  Step(120);
  EXPECT_LT(std::abs(Miss()), ScrollSnaper::kCloseEnough) << "the map did not glide to the popup";
  EXPECT_FALSE(ScrollSnaper::instance->snaping());
}

}  // namespace
