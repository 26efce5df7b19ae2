/*
 * Decides whether the player must be asked for consent, and keeps the answer in the store. Start
 * either uses the country already known or begins a lookup, whose end Update picks up before
 * calling SetGdprCanvas. That shows the canvas and freezes the game, or lets the player through.
 * Accept is what stores a yes, while an unticked box stores a no at once through OnToggleChange.
 */
#include "game/services/GDPRController.h"

#include "engine/core/Log.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/navigation/ServiceSettings.h"
#include "game/services/AdIdentifier.h"
#include "game/services/RegionTool.h"

#include <algorithm>

void GDPRController::OnCloned(const engine::CloneMap& map) {
  map.Remap(gdprCanvas);
  map.Remap(acceptToggle);
  map.Remap(okButton);
}

bool GDPRController::NeedsConsent(std::string_view cc) {
  return std::find(_gdprCountryCodeList.begin(), _gdprCountryCodeList.end(), cc) != _gdprCountryCodeList.end();
}

void GDPRController::Start() {
  if (privacyLink.empty()) privacyLink = ServiceSettings::Url("privacyPolicyUrl");
  if (termsLink.empty()) termsLink = ServiceSettings::Url("termsOfUseUrl");
  if (acceptToggle) {
    // The box starts as the stored choice, so deciding later never reads an untouched box as
    // a withdrawal.
    acceptToggle->SetIsOn(engine::Store().GetInt(kAcceptedKey, 0) == 1, false);
    acceptToggle->onValueChanged.Subscribe([this](bool) { OnToggleChange(); });
  }
  RegionTool* region = RegionTool::instance;
  // Without asking, whatever the region object holds now is taken, and the canvas is not opened
  // from here.
  if (!askCountry) {
    checkedCountry = true;
    isInGDPRCountryCodeList = region && NeedsConsent(region->cc);
    offline = region && region->error;
    accepted = engine::Store().GetInt(kAcceptedKey, 0) == 1;
    return;
  }
  if (region) {
    region->SetRegion();
    lookingUp_ = true;
  } else {
    checkedCountry = true;  // nobody to ask: no consent list applies
  }
}

// The lookup's end is picked up here, on the frame thread, like any other answer.
void GDPRController::Update() {
  if (!lookingUp_ || !RegionTool::instance || !RegionTool::instance->finished()) return;
  // Cleared first, so one lookup is handled once.
  lookingUp_ = false;
  checkedCountry = true;
  isInGDPRCountryCodeList = NeedsConsent(RegionTool::instance->cc);
  if (setGDPROnStart) SetGdprCanvas();
  OnToggleChange();
}

void GDPRController::SetGdprCanvas() {
  if (!checkedCountry) return;  // decided again when the country is known
  accepted = engine::Store().GetInt(kAcceptedKey, 0) == 1;
  offline = RegionTool::instance ? RegionTool::instance->error : false;
  // A failed lookup leaves the country unknown, so a player who has not accepted is asked as if
  // the list applied. Ticking the box here stores no consent.
  if (accepted || (!offline && !isInGDPRCountryCodeList)) {
    if (acceptToggle) acceptToggle->SetIsOn(true, false);
    OnToggleChange();
    return;
  }
  if (!activeOnStart) return;
  if (gdprCanvas) gdprCanvas->SetActive(true);
  Freeze(true);
}

// Ticking only enables the OK button; nothing is saved until Accept.
void GDPRController::OnToggleChange() {
  const bool on = acceptToggle && acceptToggle->isOn();
  if (okButton) okButton->interactable = on;
  if (!acceptToggle || on) return;
  auto& store = engine::Store();
  // This also runs for a box that was never accepted, so the identifier is forgotten only when a
  // stored yes turns into a no.
  if (store.GetInt(kAcceptedKey, 0) == 1) {
    engine::log::Info("consent withdrawn");
    AdIdentifier::Forget();
  }
  store.SetInt(kAcceptedKey, 0);
  accepted = false;
}

bool GDPRController::Withdrawn() {
  const auto& store = engine::Store();
  // Accept sets the first key and nothing here clears it, so a player who never accepted does not
  // count as withdrawn.
  return store.GetInt(kOnceKey, 0) == 1 && store.GetInt(kAcceptedKey, 0) == 0;
}

void GDPRController::Reopen() {
  if (!gdprCanvas) return;
  accepted = engine::Store().GetInt(kAcceptedKey, 0) == 1;
  if (acceptToggle) acceptToggle->SetIsOn(accepted, false);
  if (okButton) okButton->interactable = accepted;
  gdprCanvas->SetActive(true);
  Freeze(true);
}

// Stores nothing: a tick without Accept is lost, while an untick has already been saved.
void GDPRController::Close() {
  if (gdprCanvas) gdprCanvas->SetActive(false);
  Freeze(false);
}

void GDPRController::Accept() {
  engine::Store().SetInt(kOnceKey, 1);
  accepted = true;
  engine::Store().SetInt(kAcceptedKey, 1);
  if (gdprCanvas) gdprCanvas->SetActive(false);
  Freeze(false);
}

// Without a speed controller nothing is frozen. Unfreezing clears the flag but does not set the
// time scale itself.
void GDPRController::Freeze(bool frozen) {
  BallsSpeedSpawnController* speed = BallsSpeedSpawnController::instance;
  if (!speed) return;
  speed->stoped = frozen;
  if (frozen) engine::Time::SetTimeScale(0);
}

void GDPRController::OpenTermsOfUseUrl() {
  if (!termsLink.empty()) engine::Urls().Open(termsLink);
}

void GDPRController::OpenPrivacyPolicyUrl() {
  if (!privacyLink.empty()) engine::Urls().Open(privacyLink);
}
