/*
 * Puts each camera controller on the same object as its button and image, so the object carries
 * both the widget and its logic. A click goes straight to the controller beside it.
 */
#include "game/navigation/screens/CameraButtonsBuilder.h"

#include "engine/ui/Button.h"
#include "game/camera/ThirdCamController.h"
#include "game/camera/ZoomController.h"
#include "game/navigation/screens/ScreenKit.h"

namespace CameraButtonsBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas) {
  auto& camera = Child(scene, canvas, "CameraButton");
  auto& view = camera.AddComponent<ThirdCamController>();
  view.buttImg = &camera.AddComponent<engine::Image>();
  view.notActiveSprite = engine::Sprites::Get("button_round");
  // Both buttons use the same pair of sprites, plain and "on", for their two states.
  view.activeSprite = engine::Sprites::Get("button_round_on");
  camera.AddComponent<engine::Button>().onClick.Subscribe([&view] { view.EnableDisable(); });

  auto& zoomButton = Child(scene, canvas, "ZoomButton");
  auto& zoom = zoomButton.AddComponent<ZoomController>();
  zoom.zoomImg = &zoomButton.AddComponent<engine::Image>();
  zoom.zoomInSprite = engine::Sprites::Get("button_round");
  zoom.zoomOutSprite = engine::Sprites::Get("button_round_on");
  zoomButton.AddComponent<engine::Button>().onClick.Subscribe([&zoom] { zoom.ChangeZoom(); });
  // Set at the end because the zoom button is created after the view controller that refers to it.
  view.zoomButton = &zoomButton;
}

}  // namespace CameraButtonsBuilder
