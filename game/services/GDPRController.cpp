#include "game/services/GDPRController.h"

#include "engine/services/UrlOpener.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/navigation/ServiceSettings.h"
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
  if (acceptToggle) acceptToggle->onValueChanged.Subscribe([this](bool) { OnToggleChange(); });
  if (RegionTool* region = RegionTool::instance) {
    region->SetRegion();
    lookingUp_ = true;
  } else {
    checkedCountry = true;  // nobody to ask: no consent list applies
  }
}

// The lookup's end is picked up here, on the frame thread, like any other answer.
void GDPRController::Update() {
  if (!lookingUp_ || !RegionTool::instance || !RegionTool::instance->finished()) return;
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
  if (accepted || (!offline && !isInGDPRCountryCodeList)) {
    if (acceptToggle) acceptToggle->SetIsOn(true, false);
    OnToggleChange();
    return;
  }
  if (!activeOnStart) return;
  if (gdprCanvas) gdprCanvas->SetActive(true);
  Freeze(true);
}

void GDPRController::OnToggleChange() {
  const bool on = acceptToggle && acceptToggle->isOn();
  if (okButton) okButton->interactable = on;
  if (acceptToggle && !on) engine::Store().SetInt(kAcceptedKey, 0);
}

void GDPRController::Accept() {
  engine::Store().SetInt(kOnceKey, 1);
  accepted = true;
  engine::Store().SetInt(kAcceptedKey, 1);
  if (gdprCanvas) gdprCanvas->SetActive(false);
  Freeze(false);
}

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
