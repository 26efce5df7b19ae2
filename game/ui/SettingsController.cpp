#include "game/ui/SettingsController.h"

#include "engine/services/UrlOpener.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/MoneyController.h"
#include "game/machine/ProgressController.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/ui/LanguageController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"
#include "game/ui/Vibrotap.h"

#include <cstdio>
#include <sys/utsname.h>

using OptionalUi::Show;

namespace {
constexpr const char* kAppVersion = "1.0";

// Percent-encoding of everything but the unreserved characters; a space becomes "%20".
std::string Encode(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
        c == '~') {
      out += static_cast<char>(c);
    } else {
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
}

void SettingsController::Start() {
  vibroOn = engine::Store().GetInt(Vibrotap::kOnKey, 1) == 1;
  ShowLanguage();
  ShowVibro();
}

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
  if (!settingsBar || !MenusQueueController::instance || !MenusQueueController::ShowOnce(*settingsBar)) return;
  inSettings = !inSettings;
  menuActive = true;
}

void SettingsController::DisableMenu() {
  if (!menuActive) return;
  menuActive = false;
  inSettings = !inSettings;
  StartCoroutine(Hide());
}

engine::Routine SettingsController::Hide() {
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
    LanguageController::instance->ChangeLanguage(index == 1 ? LanguageController::Language::chinese
                                                            : LanguageController::Language::eng);
  }
  ShowLanguage();
  // The texts that carry numbers or units follow the language at once.
  if (UphgradeButtonsController::instance) UphgradeButtonsController::instance->UpdateTexts();
  if (MoneyController::instance) MoneyController::instance->SetMoneyText();
  if (ProgressController::instance) ProgressController::instance->UpdateProgressText();
}

std::string SettingsController::SupportMail(const std::string& address, const std::string& region) {
  std::string body = "\n\n\n";
  body += "Device: desktop\n";
  body += "Android version: " + SystemText() + "\n";
  body += std::string("App version: ") + kAppVersion + "\n";
  body += "Region: " + region + "\n";
  body += "adid: \n";
  return "mailto:" + address + "?subject=" + Encode("Marbelon!") + "&body=" + Encode(body);
}

void SettingsController::SendEmail() {
  if (supportAddress.empty()) return;
  // Without a region lookup the country is not known.
  engine::Urls().Open(SupportMail(supportAddress, "N/A"));
}
