/*
 * Builds the progress bar with its controller and segments, then the hidden level-complete popup
 * that the same controller refers to. Build adds the ProgressController first, because
 * LevelComplete writes the popup's parts into it.
 */
#include "game/navigation/screens/ProgressBarBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Modal.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/ProgressController.h"
#include "game/navigation/WhatOpensNext.h"
#include "game/navigation/screens/ScreenKit.h"
#include "game/ui/BurstOnShow.h"
#include "game/ui/Caption.h"

#include <string>

namespace ProgressBarBuilder {
namespace {
using namespace ScreenKit;

// Leaves the popup inactive and hands its parts to the controller. The local popup is itself a
// reference, so the Continue handler holds the scene object and stays valid after this function
// returns.
void LevelComplete(engine::Scene& scene, engine::GameObject& canvas, ProgressController& progress) {
  auto& popup = Child(scene, canvas, "LevelComplete");
  popup.SetActive(false);
  popup.AddComponent<engine::Modal>();
  progress.levelUpButt = &popup;
  progress.gearsObj = &Child(scene, popup, "Gears");
  progress.firstBar = &Child(scene, popup, "FirstTime");
  progress.otherBar = &Child(scene, popup, "Again");
  const CrossSceneData& session = CrossSceneData::Current();
  // The words are worked out once, from the world and level the session holds at build time, so
  // the session must already be set to this level.
  const WhatOpensNext::Words next = WhatOpensNext::After(session.world, session.lvl);
  auto& nextLine = Label(scene, popup, "Next").gameObject().AddComponent<Caption>();
  nextLine.english = next.english;
  nextLine.chinese = next.chinese;
  auto& rain = CoinRain(scene, Child(scene, popup, "Burst"), "Coins", 70);
  rain.gameObject().AddComponent<BurstOnShow>().particles = &rain;  // a cheer as it opens
  // Closing it lets the machine go on earning and the popups queued behind it show.
  Child(scene, popup, "Continue").AddComponent<engine::Button>().onClick.Subscribe([&popup] { popup.SetActive(false); });
}
}  // namespace

void Build(engine::Scene& scene, engine::GameObject& canvas, int segments) {
  auto& bar = Child(scene, canvas, "ProgressBar");
  auto& progress = bar.AddComponent<ProgressController>();
  progress.fillImg = &Picture(scene, bar, "Fill", "progress_fill");
  progress.progressText = &Label(scene, bar, "Text");
  auto& parts = Child(scene, bar, "Segments");
  progress.partsTransform = &parts.transform();
  // With 3 segments the loop makes Segment1, Segment2 and Segment3; a count of zero leaves the
  // parent empty.
  for (int i = 0; i < segments; ++i) {
    auto& segment = Child(scene, parts, "Segment" + std::to_string(i + 1));
    auto& look = segment.AddComponent<ProgressPart>();
    look.open = &Child(scene, segment, "Open");
    look.current = &Child(scene, segment, "Current");
    look.closed = &Child(scene, segment, "Closed");
    // The fill is a child of Current, so it shows only while that state object is active.
    look.fillImg = &Picture(scene, *look.current, "Fill", "segment_fill");
  }
  LevelComplete(scene, canvas, progress);
}

}  // namespace ProgressBarBuilder
