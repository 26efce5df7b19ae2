#pragma once
// LanguageController: the language of the whole game, English or Chinese. It starts from the
// player's stored choice, else from the system language (not stored), and sets the magnitude
// suffixes and the other texts that follow it. Kept across scene loads.
#include "engine/core/Component.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LanguageController : public engine::Behaviour<LanguageController> {
 public:
  enum class Language { eng = 0, chinese = 1 };
  static constexpr const char* kKey = "language";
  static inline LanguageController* instance = nullptr;

  Language language = Language::eng;

  void Awake() override;
  void OnDestroy() override;

  void ChangeLanguage(Language lang);
  static bool IsChinese() { return instance && instance->language == Language::chinese; }
  // zh, zh_CN, zh_TW, zh-Hans...: the system speaks Chinese.
  static bool SystemLanguageIsChinese(std::string_view locale);
  // The system's language setting: LANGUAGE, LC_ALL, LC_MESSAGES, LANG, then the system's
  // locale files; empty when none says anything.
  static std::string SystemLocale();
  static std::string SystemLocale(const std::function<const char*(const char*)>& env,
                                  const std::vector<std::filesystem::path>& files);

 private:
  void Apply() const;
};
