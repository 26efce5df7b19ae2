/*
 * Settles the language at start-up, from the stored choice or else from the system locale, and
 * passes it on. Awake and ChangeLanguage both set the field first and then call Apply, because the
 * captions read it back through IsChinese while they refresh.
 */
#include "game/ui/LanguageController.h"

#include "engine/core/KeptInstance.h"
#include "engine/store/KeyValueStore.h"
#include "game/economy/StringFormats.h"
#include "game/ui/LangText.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

bool LanguageController::SystemLanguageIsChinese(std::string_view locale) {
  return locale.size() >= 2 && locale.substr(0, 2) == "zh";
}

std::string LanguageController::SystemLocale(const std::function<const char*(const char*)>& env,
                                             const std::vector<std::filesystem::path>& files) {
  // The order the C library itself reads them in for messages; LANGUAGE may list several.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = env(name);
    if (!value || !*value) continue;
    std::string first(value);
    // Keeps the first entry of a list: "zh_CN:en" gives "zh_CN".
    first = first.substr(0, first.find(':'));
    // "C" and "POSIX" name no language, so the next variable is tried.
    if (!first.empty() && first != "C" && first != "POSIX") return first;
  }
  // Nothing in the environment (a session started without one): the system's own settings.
  for (const auto& file : files) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      for (const char* key : {"LC_MESSAGES=", "LANG="}) {
        // Matches only at the start of a line, so a commented-out "#LANG=" is passed over. The
        // first line with a value wins, whichever key it has.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(std::string_view(key).size());
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        if (!value.empty()) return value;
      }
    }
  }
  return {};
}

std::string LanguageController::SystemLocale() {
  return SystemLocale([](const char* name) { return std::getenv(name); },
                      {"/etc/locale.conf", "/etc/default/locale"});
}

void LanguageController::Awake() {
  if (!engine::KeepOnlyInstance(instance, *this)) return;
  if (engine::Store().HasKey(kKey)) {
    language = engine::Store().GetInt(kKey, 0) == 1 ? Language::chinese : Language::eng;
  } else {
    // Only ChangeLanguage writes the key, so until the player chooses, the system locale is read
    // again at each start.
    language = SystemLanguageIsChinese(SystemLocale()) ? Language::chinese : Language::eng;
  }
  Apply();
}

void LanguageController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void LanguageController::ChangeLanguage(Language lang) {
  language = lang;
  engine::Store().SetInt(kKey, static_cast<int>(lang));
  Apply();
}

void LanguageController::Apply() const {
  StringFormats::useChineseSuffixes = language == Language::chinese;
  LangText::RefreshAll();
}
