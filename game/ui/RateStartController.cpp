/*
 * Keeps the star images, the rate button and the two rate objects in step with the chosen number,
 * which RateUsController reads when the player confirms.
 */
#include "game/ui/RateStartController.h"

#include "game/ui/OptionalUi.h"

void RateStartController::OnEnable() {
  // Collected on the first enable only; children without an Image are left out.
  if (stars_.empty() && starsParent) {
    for (engine::Transform* child : starsParent->children()) {
      if (auto* image = child->gameObject().GetComponent<engine::Image>()) stars_.push_back(image);
    }
  }
  // Every time the stars are shown they start unchosen, the rate button waiting for a choice.
  starsSelected = 0;
  for (engine::Image* star : stars_) star->sprite = dStarSprite;
  if (rateButt) rateButt->interactable = false;
  OptionalUi::Show(aRate, false);
  OptionalUi::Show(dRate, true);
}

void RateStartController::SelectStar(int num) {
  starsSelected = num;
  // Indexes start at 0, so num 3 lights stars 0, 1 and 2.
  for (std::size_t i = 0; i < stars_.size(); ++i) stars_[i]->sprite = static_cast<int>(i) < num ? aStarSprite : dStarSprite;
  if (rateButt) rateButt->interactable = true;
  OptionalUi::Show(aRate, true);
  OptionalUi::Show(dRate, false);
}
