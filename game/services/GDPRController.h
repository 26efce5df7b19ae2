#pragma once
// GDPRController: players in the data-protection area accept the terms and the privacy policy
// before the game goes past loading. The country comes from RegionTool; a country that could
// not be found asks for consent too. While the screen shows, the game stands still.
//
// The settings reopen the screen (`Reopen`): there the player may untick the box and close it,
// which withdraws the consent. A withdrawn consent is asked for again at the next start, the
// advertising identifier is forgotten, and nothing more is recorded for the outside services
// (Withdrawn()).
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
  bool askCountry = true;  // false for the settings' copy: it reads what loading found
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
  // The settings' way back to the screen: the box shows the stored choice, and Close leaves
  // whatever the box then says.
  void Reopen();
  void Close();
  // The player accepted once and has since taken it back.
  static bool Withdrawn();
  void OnToggleChange();
  void OpenTermsOfUseUrl();
  void OpenPrivacyPolicyUrl();
  static bool NeedsConsent(std::string_view cc);

 private:
  void Freeze(bool frozen);
  bool lookingUp_ = false;
};
