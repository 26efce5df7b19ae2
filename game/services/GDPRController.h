#pragma once
// GDPRController: players in the data-protection area accept the terms and the privacy policy
// before the game goes past loading. The country comes from RegionTool; a country that could
// not be found asks for consent too. While the screen shows, the game stands still.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

#include <array>
#include <string>
#include <string_view>

class GDPRController : public engine::Behaviour<GDPRController> {
 public:
  static inline GDPRController* instance = nullptr;
  static constexpr const char* kAcceptedKey = "gdprAccepted";
  static constexpr const char* kOnceKey = "gdprAOnce";
  static constexpr std::array<std::string_view, 28> _gdprCountryCodeList = {
      "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie",
      "it", "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "gb"};

  engine::GameObject* gdprCanvas = nullptr;
  engine::Toggle* acceptToggle = nullptr;
  engine::Button* okButton = nullptr;
  std::string privacyLink;  // settings: content/services.json
  std::string termsLink;
  bool setGDPROnStart = true;
  bool activeOnStart = true;
  bool isInGDPRCountryCodeList = false;
  bool accepted = false;
  bool offline = false;
  bool checkedCountry = false;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  void SetGdprCanvas();
  void Accept();
  void OnToggleChange();
  void OpenTermsOfUseUrl();
  void OpenPrivacyPolicyUrl();
  static bool NeedsConsent(std::string_view cc);

 private:
  void Freeze(bool frozen);
  bool lookingUp_ = false;
};
