#pragma once
// DropMoney: one floating earnings text. Every time it is switched on it shows for `lifeTime`
// seconds of real time (its own animation floats it up), then switches itself off and goes back
// to its pool; switched off earlier, it goes back at once.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/balls/FeedbackPool.h"

class DropMoney : public engine::Behaviour<DropMoney> {
 public:
  float lifeTime = 1.0f;
  engine::Text* text = nullptr;  // the text of the object's second child when left empty

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool idle() const { return idle_; }

 private:
  friend class FeedbackPool<DropMoney>;
  engine::Routine Expire();

  FeedbackPool<DropMoney>* pool_ = nullptr;
  bool idle_ = false;
};
