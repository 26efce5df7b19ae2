// The gold-ball tutorial's caption stays on the screen wherever the ball is: at a side of the
// view it slides inwards, in the middle it stays under the finger, on phone and desktop shapes.
#include "game/ui/GoldBallPointer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GoldBallPointerTest : public testing_support::LevelSceneFixture {
 protected:
  void TearDown() override { engine::Screen::Driver::Reset(); }
};

TEST_F(GoldBallPointerTest, CaptionStaysOnScreen) {
  StartLevel();
  GoldBallPointer* pointer = GoldBallPointer::instance;
  ASSERT_TRUE(pointer && pointer->finger);
  engine::GameObject& finger = *pointer->finger;
  ASSERT_GT(finger.transform().childCount(), 0);
  auto& caption = *finger.transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
  auto& canvas = *pointer->gameObject().GetComponentInParent<engine::Canvas>();
  auto& ball = scene().CreateObject("gold ball");
  pointer->target = &ball.transform();
  finger.SetActive(true);
  std::vector<engine::UiNode> order;
  auto settle = [&] {
    for (int i = 0; i < 3; ++i) {
      pointer->LateUpdate();
      order.clear();
      engine::ui::LayOut(canvas, order);
    }
  };

  struct Case { int width, height; float x, y; };
  for (const Case c : {Case{360, 640, 0.02f, 0.5f}, Case{412, 915, 0.05f, 0.45f}, Case{412, 915, 0.97f, 0.6f},
                       Case{540, 960, 0.5f, 0.5f}, Case{800, 600, 0.01f, 0.5f}, Case{360, 640, 0.5f, 0.03f}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " ball at " << c.x << ", " << c.y);
    engine::Screen::Driver::SetSize(c.width, c.height, 1);
    ball.transform().localPosition = engine::Camera::main()->ViewportToWorldPoint({c.x, c.y, 9});
    settle();
    const engine::Rect r = caption.rect();
    const engine::Vec2 screen = canvas.size();
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.xMax(), screen.x);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.yMax(), screen.y);
    if (c.x == 0.5f && c.y == 0.5f) {
      // Nothing to avoid: the caption sits under the finger as content/ lays it out.
      const auto* fingerRect = finger.GetComponent<engine::RectTransform>();
      EXPECT_NEAR(r.center().x, fingerRect->rect().center().x, 1.0f);
    }
  }
}

}  // namespace
