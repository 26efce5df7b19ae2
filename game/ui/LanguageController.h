#pragma once
// LanguageController: the language of the whole game, English or Chinese. It starts from the
// player's stored choice, else from the system language (not stored), and sets the magnitude
// suffixes and the other texts that follow it. Kept across scene loads.
#include "engine/core/Component.h"

#include <string_view>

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

 private:
  void Apply() const;
};
