#pragma once
// ConsentScreenBuilder: the consent screen (terms, privacy policy, the accept box and OK), on the
// loading screen and, reopened from the settings, in the level scene, where it also has a close
// button: closing with the box unticked withdraws the consent.
#include "engine/core/Scene.h"
#include "game/services/GDPRController.h"

namespace ConsentScreenBuilder {

// The screen's root ("Consent"), hidden.
engine::GameObject& Build(engine::Scene& scene, engine::GameObject& canvas, GDPRController& gdpr, bool closable);

}  // namespace ConsentScreenBuilder
