#pragma once
// CMController: the developer menu. Placeholder until the developer menu arrives: the colour
// queue that new balls take their colour from when it is not empty.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"

class CMController : public engine::Behaviour<CMController> {
 public:
  static inline CMController* instance = nullptr;
  engine::FifoQueue<engine::Color> colorsQueue;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
