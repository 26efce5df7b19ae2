#include "game/balls/DropMoney.h"

#include "engine/core/GameObject.h"

void DropMoney::Awake() {
  // The template's layout puts the text second (the first child is its backdrop).
  if (!text && transform().childCount() > 1) text = transform().GetChild(1)->gameObject().GetComponent<engine::Text>();
}

void DropMoney::OnEnable() { StartCoroutine(Expire()); }

engine::Routine DropMoney::Expire() {
  co_await engine::WaitForSecondsRealtime{lifeTime};
  gameObject().SetActive(false);
}

void DropMoney::OnDisable() {
  // Switched off with its parent it is done too: it must not replay when the parent comes back.
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  if (pool_) pool_->Return(*this);
}

void DropMoney::OnDestroy() {
  if (pool_) pool_->Forget(*this);
}

void DropMoney::OnCloned(const engine::CloneMap& map) {
  map.Remap(text);
  // A copy belongs to no pool until a pool makes it.
  pool_ = nullptr;
  idle_ = false;
}
