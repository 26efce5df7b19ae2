/*
 * Runs the level scene's settings bar and the confirmation bar for going home. Start brings the
 * buttons in line with the store, the current language and the render settings; after that, the
 * handlers change the state first and then redraw the matching images. The vibration choice
 * reaches Vibrotap through the store key, not through vibroOn. The settings bar opens through
 * MenusQueueController and is closed by a coroutine that switches it off after its hide animation.
 */
#include "game/ui/SettingsController.h"

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/MoneyController.h"
#include "game/levels/ForgeCycle.h"
#include "game/machine/ProgressController.h"
#include "game/idle/TimeTicker.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/navigation/GameScenes.h"
#include "game/services/AdIdentifier.h"
#include "game/services/GDPRController.h"
#include "game/services/RegionTool.h"
#include "game/ui/LanguageController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"
#include "game/ui/Vibrotap.h"

#include <cctype>
#include <cstdio>
#include <sys/utsname.h>

using OptionalUi::Show;

namespace {
constexpr const char* kAppVersion = "1.0";

// Percent-encoding of everything but the unreserved characters; a space becomes "%20".
std::string Encode(std::string_view text) {
  std::string out;
  // Unsigned matters here: a signed byte above 0x7F would widen to a negative int and print as
  // eight hex digits instead of two. UTF-8 text is therefore encoded byte by byte, and a newline
  // (10) becomes "%0A".
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
        c == '~') {
      out += static_cast<char>(c);
    } else {
      // Exactly enough for the percent sign, two digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

std::string SystemText() {
  utsname info{};
  if (uname(&info) != 0) return "unknown";
  return std::string(info.sysname) + " " + info.release;
}
}  // namespace

void SettingsController::OnCloned(const engine::CloneMap& map) {
  map.Remap(settingsBar);
  map.Remap(settingsBarAnims);
  map.Remap(vibroImg);
  map.Remap(dVibroImg);
  map.Remap(engImg);
  map.Remap(engSelector);
  map.Remap(chineseImg);
  map.Remap(chineseSelector);
  map.Remap(aaToggle);
  map.Remap(aaOnImg);
  map.Remap(aaOffImg);
  map.Remap(homeBar);
  map.Remap(homeBarAnims);
  map.Remap(gdprButton);
  map.Remap(gdprCanvas);
}

void SettingsController::Start() {
  // A save without the key counts as on, the same default Vibrotap::Trigger uses.
  vibroOn = engine::Store().GetInt(Vibrotap::kOnKey, 1) == 1;
  ShowLanguage();
  ShowVibro();
  SetGDPRButton();
  adID = AdIdentifier::Get();
  // The toggle takes the running value before SetAA reads it back; in the other order the toggle's
  // initial state would overwrite the player's choice on every level load.
  if (aaToggle) aaToggle->SetIsOn(engine::RenderSettings::antiAliasing > 0, false);
  SetAA();
}

void SettingsController::SetAA() {
  // Without a toggle in the scene, smoothing counts as on.
  const bool on = !aaToggle || aaToggle->isOn();
  engine::RenderSettings::antiAliasing = on ? 8 : 0;
  Show(aaOnImg, on);
  Show(aaOffImg, !on);
}

// The selector marks the language in use, while the plain image stands for the other one, so
// exactly one of each pair is shown.
void SettingsController::ShowLanguage() {
  const bool chinese = LanguageController::IsChinese();
  Show(engSelector, !chinese);
  Show(chineseImg, !chinese);
  Show(chineseSelector, chinese);
  Show(engImg, chinese);
}

void SettingsController::ShowVibro() {
  Show(vibroImg, vibroOn);
  Show(dVibroImg, !vibroOn);
}

void SettingsController::TriggerSettings() {
  // When the queue turns the bar down, neither flag changes, so DisableMenu has nothing to undo.
  if (!settingsBar || !MenusQueueController::instance || !MenusQueueController::ShowOnce(*settingsBar)) return;
  inSettings = !inSettings;
  menuActive = true;
  // Evaluated again at each opening, so a region result that came in after Start still counts.
  SetGDPRButton();
}

void SettingsController::SetGDPRButton() {
  const RegionTool* region = RegionTool::instance;
  // A failed region lookup shows the button too, since the need for consent can't be ruled out;
  // without a RegionTool it stays hidden.
  Show(gdprButton, region && (region->error || GDPRController::NeedsConsent(region->cc)));
}

void SettingsController::EnableGDPRCanvas() {
  GDPRController* gdpr = GDPRController::instance;
  // Both are checked before the menu closes, so the player isn't left with neither the settings
  // nor the consent screen.
  if (!gdpr || !gdprCanvas) return;
  DisableMenu();
  gdpr->Reopen();
}

void SettingsController::DisableMenu() {
  if (!menuActive) return;
  // Cleared before the animation rather than after it, so a second press while the bar is hiding
  // returns above and starts no second Hide.
  menuActive = false;
  inSettings = !inSettings;
  StartCoroutine(Hide());
}

engine::Routine SettingsController::Hide() {
  // The bar must stay active until the animation has been awaited; switching it off first would
  // leave nothing to see.
  co_await PopupHiding::PlayHide(settingsBarAnims);
  Show(settingsBar, false);
}

void SettingsController::SwitchVibro() {
  vibroOn = !vibroOn;
  engine::Store().SetInt(Vibrotap::kOnKey, vibroOn ? 1 : 0);
  ShowVibro();
}

void SettingsController::ChangeLanguage(int index) {
  if (LanguageController::instance) {
    // Only 1 means Chinese; any other index falls back to English.
    LanguageController::instance->ChangeLanguage(index == 1 ? LanguageController::Language::chinese
                                                            : LanguageController::Language::eng);
  }
  // Reads the language back from LanguageController, so it has to follow the change.
  ShowLanguage();
  // The texts that carry numbers or units follow the language at once.
  if (UphgradeButtonsController::instance) UphgradeButtonsController::instance->UpdateTexts();
  if (MoneyController::instance) MoneyController::instance->SetMoneyText();
  if (ProgressController::instance) ProgressController::instance->UpdateProgressText();
}

std::string SettingsController::SupportMail(const std::string& address, const std::string& region,
                                            const std::string& adid) {
  // The blank lines leave the player room to write above the details.
  std::string body = "\n\n\n";
  body += "Device: desktop\n";
  body += "Android version: " + SystemText() + "\n";
  body += std::string("App version: ") + kAppVersion + "\n";
  body += "Region: " + region + "\n";
  body += "adid: " + adid + "\n";
  // Only the subject and the body are encoded, and the address is joined in as it stands. The body
  // is encoded as a whole, so its line breaks and any "&" in a value can't end the parameter
  // early; the subject becomes "Marbelon%21".
  return "mailto:" + address + "?subject=" + Encode("Marbelon!") + "&body=" + Encode(body);
}

void SettingsController::SendEmail() {
  if (supportAddress.empty()) return;
  // A copy, so the upper-casing below leaves RegionTool's own code as it was.
  std::string region = RegionTool::instance ? RegionTool::instance->cc : RegionTool::kUnknown;
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  engine::Urls().Open(SupportMail(supportAddress, region, adID));
}

void SettingsController::EnableHomeBar() {
  if (homeBar) homeBar->SetActive(true);
}

void SettingsController::DisableHomeBar() {
  // The home bar has no flag of its own: whether it is active decides if there is anything to
  // hide.
  if (homeBar && homeBar->activeSelf()) StartCoroutine(HideHomeBar());
}

engine::Routine SettingsController::HideHomeBar() {
  co_await PopupHiding::PlayHide(homeBarAnims);
  Show(homeBar, false);
}

void SettingsController::Home() {
  // The time stamp and the cycle are dealt with before the map scene is requested, while this
  // level's objects are still there to be found.
  if (TimeTicker::instance) TimeTicker::instance->UpdateDeltaTime();
  // The forge's cycle starts afresh after the map.
  if (auto* cycle = gameObject().world().FindModule<ForgeCycle>()) cycle->progress = 0;
  engine::SceneManager::LoadScene(GameScenes::kMapScene);
}
