/*
 * Builds the button and popup in the canvas and connects them to up to three controllers. The
 * popup's two pages are created first, then filled: the shared part always, the double-money and
 * prestige parts only when their controller is given. Handlers hold the controllers by reference,
 * so these must outlive the widgets.
 */
#include "game/navigation/screens/BoostsPopupBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/PrestigePageBuilder.h"
#include "game/navigation/screens/ScreenKit.h"

#include <string>

namespace BoostsPopupBuilder {
namespace {
using namespace ScreenKit;

// The double-money bank on the boosts page, and the multiplier on the level screen's button.
void DoubleMoney(engine::Scene& scene, engine::GameObject& button, engine::GameObject& menu, BoostsController& x2) {
  // This label sits on the opening button and the rest on the page, which is why both objects are
  // passed in.
  x2.xText = &Label(scene, button, "Multiplier");
  x2.x3ActiveBar = &Child(scene, menu, "Triple");
  Label(scene, *x2.x3ActiveBar, "Text");
  x2.x2ActiveBar = &Child(scene, menu, "DoubleRunning");
  // The timer is appended to a list, so a second call would add another entry.
  x2.timerTexts.push_back(&Label(scene, *x2.x2ActiveBar, "TimeLeft"));
  auto& reward = Child(scene, menu, "DoubleReward");
  reward.AddComponent<engine::Button>().onClick.Subscribe([&x2] { x2.IncreaseTimer(); });
  x2.x2AdButt = &reward;
  x2.singleBar = &Child(scene, menu, "SingleFooter");
  x2.totalBar = &Child(scene, menu, "FullFooter");
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& canvas, BoostsAndPrestigeController& boosts, BoostsController* x2,
           PrestigeController* prestige) {
  auto& button = Child(scene, canvas, "BoostsButton");
  button.AddComponent<engine::Button>().onClick.Subscribe([&boosts] { boosts.EnableMenu(); });
  auto& menu = Popup(scene, canvas, "BoostsMenu", boosts.menuAnims);
  boosts.menu = &menu;
  auto& boostsPage = Child(scene, menu, "BoostsPage");
  auto& prestigePage = Child(scene, menu, "PrestigePage");
  // The controller's array sets the number of icons; names count from 1, so slot 0 is
  // "LevelIcon1".
  for (std::size_t i = 0; i < boosts.icos.size(); ++i) {
    boosts.icos[i] = &Picture(scene, boostsPage, "LevelIcon" + std::to_string(i + 1));
  }
  boosts.switchButtons = &TabStrip(scene, Child(scene, menu, "Tabs"), {{"Boosts", &boostsPage}, {"Prestige", &prestigePage}});
  Child(scene, menu, "Close").AddComponent<engine::Button>().onClick.Subscribe([&boosts] { boosts.DisableMenu(); });
  // A null controller leaves its page empty, but the tab for it is still there.
  if (x2) DoubleMoney(scene, button, boostsPage, *x2);
  if (prestige) PrestigePageBuilder::Build(scene, prestigePage, *prestige);
}

}  // namespace BoostsPopupBuilder
