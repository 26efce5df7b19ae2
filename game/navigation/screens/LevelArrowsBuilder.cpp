/*
 * Wires two arrow buttons to MinusScene and AddScene and gives the level controller their pictures
 * and the touch blocker. The handlers hold the controller by reference, so it must outlive the
 * buttons.
 */
#include "game/navigation/screens/LevelArrowsBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace LevelArrowsBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, MultisceneController& levels) {
  auto& left = Child(scene, canvas, "LevelLeft");
  left.AddComponent<engine::Button>().onClick.Subscribe([&levels] { levels.MinusScene(); });
  levels.leftImg = &Picture(scene, left, "Arrow", "button_round");
  auto& right = Child(scene, canvas, "LevelRight");
  right.AddComponent<engine::Button>().onClick.Subscribe([&levels] { levels.AddScene(); });
  levels.rightImg = &Picture(scene, right, "Arrow", "button_round");
  auto& blocker = Child(scene, canvas, "SwitchBlocker");
  blocker.SetActive(false);
  // Zero alpha keeps the image unseen; it is there to catch touches once the object is active.
  blocker.AddComponent<engine::Image>().color = {0, 0, 0, 0};
  levels.topRaycaster = &blocker;
}

}  // namespace LevelArrowsBuilder
