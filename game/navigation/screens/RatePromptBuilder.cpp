/*
 * Builds the rate prompt as one popup with two bars: a question, and a star row that starts
 * inactive. Yes and Later go to the RateUsController, while taps on the stars go to the
 * RateStartController added to the second bar; the Rate and Never buttons there go back to the
 * first controller. The handlers hold both by reference, so the controllers must outlive the
 * buttons.
 */
#include "game/navigation/screens/RatePromptBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/ui/RateStartController.h"

#include <string>
#include <utility>

namespace RatePromptBuilder {
namespace {
using namespace ScreenKit;

void StarsBar(engine::Scene& scene, engine::GameObject& menu, RateUsController& rate) {
  auto& second = Child(scene, menu, "Stars");
  second.SetActive(false);
  rate.secondRateBar = &second;
  auto& stars = second.AddComponent<RateStartController>();
  auto& row = Child(scene, second, "Row");
  stars.starsParent = &row.transform();
  stars.aStarSprite = engine::Sprites::Get("star_coins");
  // Must be set before the loop below, which gives this sprite to all five stars so that none
  // starts lit.
  stars.dStarSprite = engine::Sprites::Get("star_off");
  for (int n = 1; n <= 5; ++n) {
    auto& star = Child(scene, row, "Star" + std::to_string(n));
    star.AddComponent<engine::Image>().sprite = stars.dStarSprite;
    // The number is captured by value, so each button keeps its own from 1 to 5; captured by
    // reference, it would be a loop variable that is gone by the time of a tap.
    star.AddComponent<engine::Button>().onClick.Subscribe([&stars, n] { stars.SelectStar(n); });
  }
  auto& rateButton = Child(scene, second, "Rate");
  stars.rateButt = &rateButton.AddComponent<engine::Button>();
  stars.rateButt->onClick.Subscribe([&rate] { rate.Rate(); });
  stars.aRate = &Child(scene, rateButton, "On");
  stars.dRate = &Child(scene, rateButton, "Off");
  Child(scene, second, "Never").AddComponent<engine::Button>().onClick.Subscribe([&rate] { rate.Never(); });
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& canvas, RateUsController& rate,
           std::vector<engine::GameObject*> blocking) {
  auto& menu = Popup(scene, canvas, "RateUsMenu", rate.rateUsAnims);
  rate.rateUsMenu = &menu;
  rate.objectsToWait = std::move(blocking);
  auto& first = Child(scene, menu, "Opinion");
  rate.startRateBar = &first;
  Label(scene, first, "Question");
  Child(scene, first, "Yes").AddComponent<engine::Button>().onClick.Subscribe([&rate] { rate.RateBar(); });
  Child(scene, first, "Later").AddComponent<engine::Button>().onClick.Subscribe([&rate] { rate.Later(); });
  StarsBar(scene, menu, rate);
}

}  // namespace RatePromptBuilder
