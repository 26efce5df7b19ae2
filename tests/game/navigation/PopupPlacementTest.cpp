// Every popup of the level screen, at every screen shape the game is played on: the popup fits
// the screen, its close button lies inside its panel, and no button of the screen beneath sits
// where the close button is (a player aiming for X must not see or hit anything else there).
#include "engine/core/Content.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/Modal.h"
#include "engine/ui/OverPopups.h"
#include "engine/ui/RectTransform.h"
#include "game/navigation/HudLayout.h"
#include "game/ui/DropUIItem.h"
#include "support/LevelSceneFixture.h"
#include "support/ObjectPath.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
using engine::Rect;

bool Inside(Rect inner, Rect outer, float slack = 0.5f) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMax() <= outer.yMax() + slack;
}

bool Overlap(Rect a, Rect b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

std::string Describe(Rect r) {
  return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
         std::to_string(int(r.height)) + ")";
}

bool UnderModal(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<engine::Modal>()) return true;
  }
  return false;
}

bool Within(const engine::GameObject& object, const engine::GameObject& root) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

class PopupPlacementTest : public testing_support::LevelSceneFixture {
 protected:
  void TearDown() override { engine::Screen::Driver::Reset(); }

  engine::GameObject& Canvas() { return *world->activeScene().Find("Canvas"); }

  std::vector<engine::GameObject*> Popups() {
    std::vector<engine::Modal*> modals;
    Canvas().GetComponentsInChildren(modals, /*includeInactive=*/true);
    std::vector<engine::GameObject*> out;
    for (engine::Modal* modal : modals) {
      if (modal->gameObject().name() != "DreamCover") out.push_back(&modal->gameObject());
    }
    return out;
  }

  // The screen's own buttons, as laid out for the current screen.
  std::vector<const engine::GameObject*> HudButtons() {
    std::vector<engine::Button*> buttons;
    Canvas().GetComponentsInChildren(buttons);
    std::vector<const engine::GameObject*> out;
    for (engine::Button* button : buttons) {
      if (!UnderModal(button->gameObject())) out.push_back(&button->gameObject());
    }
    return out;
  }

  // At every screen shape, laid out afresh from level_screen.json and `extraLayouts`.
  void ExpectButtonsApart(std::initializer_list<const char*> extraLayouts) {
    // Shown as they are when offered, so that an offer never lands on another button.
    for (const char* offer : {"AutoOffer", "FlyCoin"}) {
      if (auto* object = world->activeScene().Find(offer)) object->SetActive(true);
    }
    for (const auto& [width, height] : {std::pair{360, 640}, std::pair{540, 960}, std::pair{800, 600}, std::pair{1080, 1920}}) {
      engine::Screen::Driver::SetSize(width, height, 1);
      HudLayout::Apply(world->activeScene(), Canvas());  // the layout follows the screen's shape at the start
      for (const char* file : extraLayouts) {
        const auto layout = engine::content::LoadJson(file);
        ASSERT_TRUE(layout) << file;
        engine::ui::ApplyLayout(world->activeScene(), Canvas(), layout->value("elements", nlohmann::json::array()), file);
      }
      CentreOf(Canvas());
      const auto buttons = HudButtons();
      for (std::size_t a = 0; a < buttons.size(); ++a) {
        for (std::size_t b = a + 1; b < buttons.size(); ++b) {
          if (Within(*buttons[a], *buttons[b]) || Within(*buttons[b], *buttons[a])) continue;
          EXPECT_FALSE(Overlap(RectOf(*buttons[a]), RectOf(*buttons[b])))
              << width << "x" << height << ": " << PathOf(*buttons[a]) << " and " << PathOf(*buttons[b]) << " overlap";
        }
      }
      ExpectGaugeUncovered(buttons, width, height);
    }
  }

  // The speed gauge is read, not tapped, so a button over its bar or its caption hides it
  // without any button overlap to show for it.
  void ExpectGaugeUncovered(const std::vector<const engine::GameObject*>& buttons, int width, int height) {
    engine::GameObject* gauge = world->activeScene().Find("SpeedGauge");
    ASSERT_TRUE(gauge);
    std::vector<const engine::GameObject*> parts{gauge};
    for (engine::Transform* child : gauge->transform().children()) {
      if (child->gameObject().name() == "Label") parts.push_back(&child->gameObject());
    }
    for (const engine::GameObject* part : parts) {
      for (const engine::GameObject* button : buttons) {
        if (Within(*button, *gauge)) continue;
        EXPECT_FALSE(Overlap(RectOf(*part), RectOf(*button)))
            << width << "x" << height << ": " << PathOf(*button) << " covers " << PathOf(*part);
      }
    }
  }

  static Rect RectOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->screenRect() : Rect{};
  }
};

TEST_F(PopupPlacementTest, TheScreensButtonsKeepOutOfEachOthersWay) {
  StartLevel();
  ExpectButtonsApart({});
}

// A water level adds the x2 and the bonus buttons to the side column, each from its own file.
TEST_F(PopupPlacementTest, TheWaterLevelsSideButtonsKeepOutOfTheOthersWay) {
  StartLevel(2, 1);
  ExpectButtonsApart({"ui/x2_money.json", "ui/bonus_panel.json"});
}

// Coins, stars and gems are mostly collected in a popup (the shop, the forge, the upgrade menu,
// a reward): flying beneath it and its backdrop, they would land unseen.
TEST_F(PopupPlacementTest, IconsInFlightAreDrawnOverThePopups) {
  StartLevel();
  std::vector<DropUIItem*> icons;
  Canvas().GetComponentsInChildren(icons, /*includeInactive=*/true);
  ASSERT_FALSE(icons.empty());
  for (DropUIItem* icon : icons) {
    bool overPopups = false;
    for (const engine::Transform* t = &icon->transform(); t; t = t->parent()) {
      overPopups = overPopups || t->gameObject().GetComponent<engine::OverPopups>();
    }
    EXPECT_TRUE(overPopups) << PathOf(icon->gameObject());
  }
}

TEST_F(PopupPlacementTest, ClosingButtonsAreInsideTheirPanelsAndClearOfTheScreensButtons) {
  StartLevel();
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{360, 640}, Size{540, 960}, Size{800, 600}, Size{720, 1280}, Size{1080, 1920}}) {
    engine::Screen::Driver::SetSize(size.width, size.height, 1);
    const Rect screen{0, 0, float(size.width), float(size.height)};
    for (engine::GameObject* popup : Popups()) {
      popup->SetActive(true);
      CentreOf(*popup);  // lays the screen out
      const std::string where = popup->name() + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
      const Rect panel = RectOf(*popup);
      EXPECT_TRUE(Inside(panel, screen)) << where << ": the panel " << Describe(panel) << " leaves the screen";
      for (engine::Transform* child : popup->transform().children()) {
        if (child->gameObject().name() != "Close" || !child->gameObject().activeSelf()) continue;
        const Rect close = RectOf(child->gameObject());
        EXPECT_TRUE(Inside(close, panel)) << where << ": the close button " << Describe(close) << " hangs out of "
                                          << Describe(panel);
        for (const engine::GameObject* button : HudButtons()) {
          EXPECT_FALSE(Overlap(close, RectOf(*button))) << where << ": " << button->name() << " lies on the close button";
        }
      }
      popup->SetActive(false);
    }
  }
}

// The consent row shows only where consent is asked: hidden, it leaves no hole, the rows below
// keep the spacing they had from it.
TEST_F(PopupPlacementTest, TheSettingsCloseUpWhereTheConsentRowIsHidden) {
  StartLevel();
  auto& settings = *world->activeScene().Find("Settings");
  const auto row = [&](const char* name) -> engine::GameObject& {
    for (engine::Transform* child : settings.transform().children()) {
      if (child->gameObject().name() == name) return child->gameObject();
    }
    ADD_FAILURE() << "no settings row " << name;
    return settings;
  };
  auto& consent = row("Consent");
  const auto gap = [&](const char* upper, const char* lower) {
    Frames(1);
    CentreOf(settings);  // lays the screen out
    const Rect a = RectOf(row(upper)), b = RectOf(row(lower));
    // In row heights: a shorter panel is shrunk less to fit the screen.
    return std::max(a.y - b.yMax(), b.y - a.yMax()) / b.height;
  };
  settings.SetActive(true);
  consent.SetActive(true);
  const float shown = gap("Consent", "Home");
  consent.SetActive(false);
  EXPECT_NEAR(gap("SmoothEdges", "Home"), shown, 0.01f);
}

}  // namespace
