#include "game/ui/LanguageController.h"

#include "engine/core/KeptInstance.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/StringFormats.h"

#include <cstdlib>

bool LanguageController::SystemLanguageIsChinese(std::string_view locale) {
  return locale.size() >= 2 && locale.substr(0, 2) == "zh";
}

void LanguageController::Awake() {
  if (!engine::KeepOnlyInstance(instance, *this)) return;
  if (engine::Store().HasKey(kKey)) {
    language = engine::Store().GetInt(kKey, 0) == 1 ? Language::chinese : Language::eng;
  } else {
    const char* locale = std::getenv("LANG");
    language = SystemLanguageIsChinese(locale ? locale : "") ? Language::chinese : Language::eng;
  }
  Apply();
}

void LanguageController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void LanguageController::ChangeLanguage(Language lang) {
  language = lang;
  engine::Store().SetInt(kKey, static_cast<int>(lang));
  Apply();
}

void LanguageController::Apply() const { StringFormats::useChineseSuffixes = language == Language::chinese; }
