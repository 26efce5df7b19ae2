/*
 * Shows one of three faces by switching each assigned object on or off, and points a clone's
 * references at its own objects.
 */
#include "game/machine/ProgressPart.h"

#include "engine/core/GameObject.h"

void ProgressPart::Show(Look look) {
  shown_ = look;
  if (open) open->SetActive(look == Look::Open);
  if (current) current->SetActive(look == Look::Current);
  if (closed) closed->SetActive(look == Look::Closed);
}

void ProgressPart::OnCloned(const engine::CloneMap& map) {
  map.Remap(open);
  map.Remap(current);
  map.Remap(closed);
  map.Remap(fillImg);
}
