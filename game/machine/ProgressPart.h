#pragma once
// ProgressPart: one segment of the progress bar, shown open, current or closed.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class ProgressPart : public engine::Behaviour<ProgressPart> {
 public:
  enum class Look { Open, Current, Closed };

  engine::GameObject* open = nullptr;
  engine::GameObject* current = nullptr;
  engine::GameObject* closed = nullptr;
  engine::Image* fillImg = nullptr;

  void Show(Look look);
  Look shown() const { return shown_; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  Look shown_ = Look::Closed;
};
