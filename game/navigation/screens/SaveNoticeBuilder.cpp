/*
 * Creates a watcher object on the canvas with a hidden banner beneath it, and gives the watcher
 * the banner and its text.
 */
#include "game/navigation/screens/SaveNoticeBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SaveProblemNotice.h"

namespace SaveNoticeBuilder {

void Build(engine::Scene& scene, engine::GameObject& canvas) {
  auto& notice = scene.CreateObject("SaveNotice", &canvas.transform());
  auto& watcher = notice.AddComponent<SaveProblemNotice>();
  auto& banner = scene.CreateObject("Banner", &notice.transform());
  banner.AddComponent<engine::Image>();
  // Only the banner is switched off; the watcher sits on the parent, which stays active.
  banner.SetActive(false);
  watcher.banner = &banner;
  watcher.bannerText = &scene.CreateObject("Text", &banner.transform()).AddComponent<engine::Text>();
}

}  // namespace SaveNoticeBuilder
