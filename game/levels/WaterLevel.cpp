/*
 * Switches a level's parts on or off by how many are open, then restarts the later animations
 * relative to the first one. This runs once at the start and again on each parts update, until
 * OnDestroy drops the subscription.
 */
#include "game/levels/WaterLevel.h"

#include "engine/core/GameObject.h"
#include "game/machine/Level.h"

#include <cmath>
#include <string>

namespace {
void RestartAt(engine::Animator& animator, float normalizedTime) {
  const std::string state = animator.currentState();  // a copy: entering a state rewrites the name
  animator.Play(state, normalizedTime);
}
}  // namespace

void WaterLevel::Start() {
  if (auto* level = GetComponent<Level>()) subscription_ = level->onPartsUpdate.Subscribe([this] { EnableOpenParts(); });
  EnableOpenParts();
}

void WaterLevel::OnDestroy() {
  if (auto* level = GetComponent<Level>(); level && subscription_) level->onPartsUpdate.Unsubscribe(subscription_);
}

// The lists run in parallel by index, and the shorter ones may end early. Without a Level, one
// part counts as open.
void WaterLevel::EnableOpenParts() {
  const auto* level = GetComponent<Level>();
  const int partsOpen = level ? level->partsOpen : 1;
  for (std::size_t i = 0; i < levelParts.size(); ++i) {
    const bool open = static_cast<int>(i) < partsOpen;
    if (disableObj && levelParts[i]) levelParts[i]->SetActive(open);
    if (i < meshes.size() && meshes[i]) meshes[i]->SetEnabled(open);
    if (i < anims.size() && anims[i]) anims[i]->SetEnabled(open);
  }
  if (anims.empty() || !anims[0]) return;
  const float t0 = anims[0]->GetCurrentStateNormalizedTime();
  float c = t0;
  for (std::size_t i = 1; i < anims.size(); ++i) {
    if (!anims[i]) continue;
    if (i < playAnims.size() && playAnims[i]) {
      // The offset accumulates and wraps at one clip length: from t0 = 0.7 with offsets 0.2 and
      // 0.2, the next parts start at 0.9 and 0.1. A missing animator adds no offset.
      c = std::fmod(c + playAnims[i]->time, 1.0f);
      RestartAt(*anims[i], c);
    } else if (anims[i]->enabled() && anims[i]->gameObject().activeInHierarchy()) {
      RestartAt(*anims[i], t0);
    }
  }
}

void WaterLevel::OnCloned(const engine::CloneMap& map) {
  for (auto*& p : levelParts) map.Remap(p);
  for (auto*& m : meshes) map.Remap(m);
  for (auto*& a : anims) map.Remap(a);
  for (auto*& p : playAnims) map.Remap(p);
}
