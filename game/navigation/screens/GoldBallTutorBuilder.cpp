/*
 * Creates the pointer object on the canvas and hands it a hidden finger whose spotlight falls back
 * to the pointer's own rectangle.
 */
#include "game/navigation/screens/GoldBallTutorBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/ui/GoldBallPointer.h"

namespace GoldBallTutorBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas) {
  auto& spot = Child(scene, canvas, "GoldBallPointer");
  spot.AddComponent<GoldBallPointer>().finger = &TutorFinger(scene, spot);
}

}  // namespace GoldBallTutorBuilder
