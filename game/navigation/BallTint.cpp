/*
 * Fills empty ball and renderer references from its own object, then copies the colour.
 */
#include "game/navigation/BallTint.h"

void BallTint::Awake() {
  if (!ball) ball = GetComponent<Ball>();
  if (!renderer) renderer = GetComponent<engine::MeshRenderer>();
}

void BallTint::LateUpdate() {
  if (ball && renderer) renderer->SetColor(ball->color);
}
