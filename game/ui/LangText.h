#pragma once
// LangText: a caption shown in the player's language. The English text is the one the label
// holds when it starts; `chinese` is set by whoever builds the label (the screen layouts take it
// from content/ui/captions.json). Every LangText refreshes when the language changes and
// whenever it is enabled again.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

class LangText : public engine::Behaviour<LangText> {
 public:
  std::string chinese;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  const std::string& english() const { return english_; }

  // Every enabled LangText, after a change of language.
  static void RefreshAll();

 private:
  std::string english_;
  bool started_ = false;
  static inline std::vector<LangText*> live_;
};
