/*
 * Copies carts from a template, remembers the newest one for enabling, and gates the throw on a
 * held ball.
 */
#include "game/levels/level_4d_3_part3.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/levels/Dummy.h"
#include "game/levels/ScriptAnims.h"

void level_4d_3_part3::InstantiateNewTachka() {
  if (!tachka) return;
  engine::GameObject& copy = engine::Instantiate(*tachka, &transform());
  // The copy is parented to this part, then given the template's world position and rotation.
  copy.transform().SetPosition(tachka->transform().position());
  copy.transform().SetRotation(tachka->transform().rotation());
  lastTachka = &copy;
}

void level_4d_3_part3::EnableTachka() {
  if (lastTachka) lastTachka->SetActive(true);
}

void level_4d_3_part3::DummyThrow() {
  if (dummy && dummy->myDummyBall) ScriptAnims::Fire(takeDummyAnims, "ThrowFromTake");
}
