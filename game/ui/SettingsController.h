#pragma once
// SettingsController: the settings panel of the level scene: vibration on or off, English or
// Chinese, smooth edges on or off, a support e-mail with the device's details, the consent screen once more (for a
// player whose country asks for consent or could not be found), and the way home to the map
// (asked once more on a confirmation bar).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Toggle.h"

#include <string>

class SettingsController : public engine::Behaviour<SettingsController> {
 public:
  static inline SettingsController* instance = nullptr;

  bool vibroOn = true;
  engine::GameObject* settingsBar = nullptr;
  engine::Animator* settingsBarAnims = nullptr;
  engine::GameObject* vibroImg = nullptr;
  engine::GameObject* dVibroImg = nullptr;
  engine::GameObject* engImg = nullptr;
  engine::GameObject* engSelector = nullptr;
  engine::GameObject* chineseImg = nullptr;
  engine::GameObject* chineseSelector = nullptr;
  // Smooth edges: not kept in the save. The switch starts from what the running game draws
  // with, so a choice lasts until the game is closed, level switches included.
  engine::Toggle* aaToggle = nullptr;
  engine::GameObject* aaOnImg = nullptr;
  engine::GameObject* aaOffImg = nullptr;
  engine::GameObject* homeBar = nullptr;
  engine::Animator* homeBarAnims = nullptr;
  engine::GameObject* gdprButton = nullptr;
  engine::GameObject* gdprCanvas = nullptr;  // the level scene's consent screen
  bool menuActive = false;
  bool inSettings = false;
  std::string supportAddress;  // a setting: content/services.json
  std::string adID;            // AdIdentifier's, read at start

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  void TriggerSettings();
  void DisableMenu();
  void SwitchVibro();
  void ChangeLanguage(int index);  // 0 English, 1 Chinese
  // 8 samples per pixel while the switch is on, none while off (see engine::RenderSettings).
  void SetAA();
  void SendEmail();
  void SetGDPRButton();
  void EnableGDPRCanvas();
  void EnableHomeBar();
  void DisableHomeBar();
  // Back to the map. The island's stamp becomes this moment first, so the minutes spent in
  // the level are not paid again as time away when the player returns.
  void Home();
  // "mailto:" + address + the subject and the device's details, each part URL-encoded.
  static std::string SupportMail(const std::string& address, const std::string& region, const std::string& adid);

 private:
  void ShowLanguage();
  void ShowVibro();
  engine::Routine Hide();
  engine::Routine HideHomeBar();
};
