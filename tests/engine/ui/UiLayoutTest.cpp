// Interface layout: anchored rectangles in a canvas scaled to the screen.
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using engine::Rect;
using engine::Vec2;

// Each field is compared on its own with an absolute tolerance of 0.001, because scaling and
// centring in floats rarely land on exact values.
void ExpectRect(const Rect& got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

class UiLayoutTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    canvasObject = &scene().CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<engine::Canvas>();
  }
  void TearDown() override { engine::Screen::Driver::Reset(); }

  // Only the name and the parent are set. The anchors, pivot and size keep the component's
  // defaults, which the tests below rely on: centred in the parent and 100 units high.
  engine::RectTransform& Element(engine::GameObject& parent, const char* name) {
    return scene().CreateObject(name, &parent.transform()).AddComponent<engine::RectTransform>();
  }
  // The list is emptied first, so it holds just the nodes of this pass and a test can lay out
  // several times. The nodes point at live components, so they are only good while the scene's
  // objects exist.
  void LayOut() {
    nodes.clear();
    engine::ui::LayOut(*canvas, nodes);
  }

  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
  std::vector<engine::UiNode> nodes;
};

// At 1080 x 2400 the width ratio is 1 and the height ratio is 2400 / 1920 = 1.25. A match of 0
// takes the first, 1 takes the second, and 0.5 gives sqrt(1 * 1.25), about 1.118. The plain
// average, 1.125, would miss the tolerance.
TEST_F(UiLayoutTest, TheCanvasScalesBetweenWidthAndHeight) {
  engine::Screen::Driver::SetSize(540, 960, 1);  // the reference shape, half size
  // Both ratios are 0.5 here, so the result does not depend on the match value the canvas starts
  // with.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  engine::Screen::Driver::SetSize(1080, 2400, 1);  // a taller phone: width kept, height grows
  canvas->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
  EXPECT_FLOAT_EQ(canvas->size().y, 2400.0f);
  canvas->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.25f);
  canvas->matchWidthOrHeight = 0.5f;
  EXPECT_NEAR(canvas->scaleFactor(), std::sqrt(1.25f), 1e-5f);  // the geometric middle
}

TEST_F(UiLayoutTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
  engine::Screen::Driver::SetSize(540, 960, 1);
  auto& top = Element(*canvasObject, "TopBar");  // stretched along the top edge
  top.anchorMin = {0, 1};
  top.anchorMax = {1, 1};
  top.pivot = {0.5f, 1};
  top.sizeDelta = {-40, 150};
  top.anchoredPosition = {0, -24};
  auto& icon = Element(top.gameObject(), "Icon");  // fixed size at its parent's left middle
  icon.anchorMin = icon.anchorMax = {0, 0.5f};
  icon.pivot = {0, 0.5f};
  icon.sizeDelta = {84, 84};
  icon.anchoredPosition = {28, 0};
  LayOut();
  // The origin is the bottom left and y grows upwards. The width is the canvas's 1080 plus a
  // sizeDelta of -40, so 1040, centred at 540 and starting at 20. The pivot on the top edge sits
  // at 1920 - 24 = 1896, and the bottom is 150 lower at 1746.
  ExpectRect(top.rect(), {20, 1920 - 24 - 150, 1040, 150});
  ExpectRect(top.screenRect(), {10, (1920 - 24 - 150) / 2.0f, 520, 75});
  // The parent starts at 20 and its middle is at 1746 + 75 = 1821. The offset of 28 gives x = 48,
  // and half the icon's height gives a bottom of 1821 - 42 = 1779.
  ExpectRect(icon.rect(), {48, 1920 - 24 - 75 - 42, 84, 84});
  // The layout wrote where the pivots are: positions are canvas units, as flights need them.
  EXPECT_NEAR(icon.transform().position().x, 48, 1e-3f);
  // The pivot is at half the height, so this is 1821, the middle of the icon, and not the
  // rectangle's bottom of 1779.
  EXPECT_NEAR(icon.transform().position().y, 1920 - 24 - 75, 1e-3f);
  // A parent comes before its child in the list. The size check must stop the test on failure,
  // since the next lines index into the list.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].rect, &top);
  EXPECT_EQ(nodes[1].rect, &icon);
}

// The game moves localPosition while the layout works from anchoredPosition. A layout pass may
// therefore neither wipe the game's offset nor add it a second time.
TEST_F(UiLayoutTest, AnOffsetTheGameAddsSurvivesTheNextLayout) {
  auto& button = Element(*canvasObject, "Button");
  button.anchoredPosition = {100, 0};
  LayOut();
  const float x = button.rect().x;
  button.transform().localPosition -= engine::Vec3{0, 12, 0};  // pressed: it sinks a little
  LayOut();
  EXPECT_FLOAT_EQ(button.rect().x, x);
  // The canvas middle is 960, half the default height is 50 and the sink is 12, so the bottom
  // stays at 898 through both later passes.
  EXPECT_NEAR(button.rect().y, 960 - 50 - 12, 1e-3f);
  button.anchoredPosition = {150, 0};  // the layout moves; the sink stays
  LayOut();
  EXPECT_NEAR(button.rect().x, x + 50, 1e-3f);
  EXPECT_NEAR(button.rect().y, 960 - 50 - 12, 1e-3f);
}

// At half scale the 400 x 200 panel becomes 200 x 100 around its centre pivot at (540, 960), so
// its corner is (440, 910). The child keeps its own scale and must get the shrink from its parent,
// or it would still measure 400 x 200.
TEST_F(UiLayoutTest, ScaleShrinksAboutThePivotAndReachesTheChildren) {
  auto& panel = Element(*canvasObject, "Panel");
  panel.sizeDelta = {400, 200};
  auto& child = Element(panel.gameObject(), "Child");
  child.Stretch();
  panel.transform().localScale = {0.5f, 0.5f, 1};
  LayOut();
  ExpectRect(panel.rect(), {540 - 100, 960 - 50, 200, 100});
  ExpectRect(child.rect(), panel.rect());
}

TEST_F(UiLayoutTest, GroupsWithoutRectanglesPassTheirParentsOnAndInactiveOnesAreLeftOut) {
  auto& group = scene().CreateObject("Group", &canvasObject->transform());
  auto& inside = Element(group, "Inside");
  inside.Stretch();
  auto& hidden = Element(*canvasObject, "Hidden");
  hidden.gameObject().SetActive(false);
  LayOut();
  ExpectRect(inside.rect(), {0, 0, 1080, 1920});
  // Neither the group nor the hidden element adds a node: the first has no rectangle, the second
  // is inactive.
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].rect, &inside);
}

}  // namespace

namespace {
TEST_F(UiLayoutTest, AFittedElementShrinksIntoItsParentButNeverGrows) {
  engine::Screen::Driver::SetSize(800, 600, 1);  // a short screen: the canvas is 1663 x 1248 units
  canvas->matchWidthOrHeight = 0.5f;
  auto& popup = Element(*canvasObject, "Popup");
  popup.sizeDelta = {900, 1300};
  popup.fitMargin = {24, 24};
  auto& close = Element(popup.gameObject(), "Close");
  close.anchorMin = close.anchorMax = close.pivot = {1, 1};
  close.sizeDelta = {100, 100};
  LayOut();
  const Vec2 size = canvas->size();
  // The margin of 24 is taken from both ends, hence 48. The 900 units of width fit easily, so the
  // height decides: about 1199 / 1300 = 0.92, and that one factor applies to the width as well.
  const float fit = (size.y - 48) / 1300;
  EXPECT_NEAR(popup.rect().height, size.y - 48, 1e-2f);
  EXPECT_NEAR(popup.rect().width, 900 * fit, 1e-2f);
  EXPECT_NEAR(close.rect().width, 100 * fit, 1e-2f);  // the children shrink with it
  EXPECT_NEAR(close.rect().xMax(), popup.rect().xMax(), 1e-2f);
  // This size fits with room to spare, so the factor must return to 1. A shrink left over from the
  // first pass would show as a height below 300.
  popup.sizeDelta = {400, 300};
  LayOut();
  EXPECT_NEAR(popup.rect().height, 300, 1e-3f);
}
}  // namespace

#include "engine/ui/LayoutFile.h"

#include <nlohmann/json.hpp>

namespace {
TEST_F(UiLayoutTest, ADecorationUnderEveryChildIsMadeOnlyWhereItsParentIsThere) {
  auto& popup = Element(*canvasObject, "Popup");
  Element(popup.gameObject(), "Title");
  Element(Element(popup.gameObject(), "Page").gameObject(), "Claim");
  const auto entries = nlohmann::json::parse(R"([
    { "path": "Popup/*/Claim/Label", "create": true, "stretch": true, "text": { "text": "Claim" } }
  ])");
  // The star matches both Title and Page, but only Page has a Claim to hold the label. "create"
  // makes the last name of the path and not a missing parent on the way, so the count is 1.
  EXPECT_EQ(engine::ui::ApplyLayout(scene(), *canvasObject, entries, "test"), 1);
  EXPECT_EQ(scene().Find("Title")->transform().children().size(), 0u);  // no stray "Claim" over the title
  EXPECT_NE(scene().Find("Label"), nullptr);
}

// A field of the wrong type or an absurd range is one reported entry, not a screen that fails.
TEST_F(UiLayoutTest, AnEntryWithAFieldOfTheWrongTypeIsSkippedAndTheOthersApply) {
  Element(*canvasObject, "Bad");
  Element(*canvasObject, "Good");
  const auto entries = nlohmann::json::parse(R"([
    { "path": "Bad", "text": { "bold": [1] } },
    { "path": "Row{n}", "range": [-2147483648, 2147483647], "create": true },
    { "path": "Good", "create": true, "stretch": true, "text": { "text": "fine" } }
  ])");
  EXPECT_EQ(engine::ui::ApplyLayout(scene(), *canvasObject, entries, "test"), 1);
  // The range includes 0, so a Row0 would exist had it been expanded even in part. Its span of
  // 2^32 values does not fit in an int.
  EXPECT_EQ(scene().Find("Row0"), nullptr);
}
}  // namespace
