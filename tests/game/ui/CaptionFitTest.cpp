// Every fixed caption of the interface, in English and in Chinese, laid out in its own
// rectangle on a portrait and a landscape screen: a caption that runs out of its box, or has to
// shrink so far that it is hard to read, fails with its screen, path and language.
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/TextLayout.h"
#include "game/navigation/LoadingSceneBuilder.h"
#include "game/navigation/MapSceneBuilder.h"
#include "game/ui/LangText.h"
#include "game/ui/LanguageController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr float kSmallestScale = 0.6f;  // below this a shrunk caption is too small to read
constexpr float kSlack = 2.0f;          // pixels: glyph bearings may touch the edge

// Walks up through the parents and puts each name in front, giving a path from the root down, such
// as canvas/panel/caption.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

// Switches on the whole subtree and sets each scale to 1, so that captions in closed or shrunken
// panels are measured at full size too. This changes the scene for good; a scene treated this way
// is no longer fit for testing behaviour.
void ShowEverything(engine::GameObject& object) {
  object.SetActive(true);
  object.transform().localScale = {1, 1, 1};
  for (engine::Transform* child : object.transform().children()) ShowEverything(child->gameObject());
}

class CaptionFitTest : public testing_support::LevelSceneFixture {
 protected:
  // Checks every caption of the scene's canvases at `width` x `height` pixels.
  void CheckScene(const char* screen, int width, int height) {
    // The size must be set before the layout below, which works out each caption's rectangle for
    // this screen.
    engine::Screen::Driver::SetSize(width, height, 1);
    std::vector<engine::Canvas*> canvases;
    for (engine::Transform* root : scene().roots()) {
      ShowEverything(root->gameObject());
      root->gameObject().GetComponentsInChildren(canvases);
    }
    std::vector<engine::UiNode> order;
    for (engine::Canvas* canvas : canvases) engine::ui::LayOut(*canvas, order);
    auto& atlas = engine::ui::GlyphAtlas::Shared();
    // A failed ASSERT leaves only this helper; the calling test goes on to its next screen.
    ASSERT_TRUE(atlas.ok()) << "the interface font is missing";
    int checked = 0;
    for (const engine::UiNode& node : order) {
      const auto* text = node.object->GetComponent<engine::Text>();
      const auto* lang = node.object->GetComponent<LangText>();
      // Text without a LangText has no fixed pair of captions and is passed over.
      if (!text || !lang) continue;
      // Both captions are laid out directly from their strings, whatever language is selected at
      // the moment.
      for (const std::string& caption : {lang->english(), lang->chinese}) {
        if (caption.empty()) continue;
        auto runs = engine::ParseRichText(caption, text->color, text->fontSize);
        // A run is bold through its own markup or through the component. Bold glyphs can be wider,
        // so leaving this out could hide an overflow.
        for (auto& run : runs) run.bold = run.bold || text->bold;
        std::vector<engine::ui::TextItem> items;
        const engine::Rect box = node.rect->screenRect();
        const auto* canvas = node.object->GetComponentInParent<engine::Canvas>();
        // Layout works in pixels, so the canvas scale and the node's own scale are multiplied: 1.5
        // and 2 would give 3 pixels per unit.
        const float ppu = (canvas ? canvas->scaleFactor() : 1.0f) * node.scale.y;
        const float scale = engine::ui::LayOutText(runs, {box, ppu, text->alignment, text->wrap, text->shrinkToFit}, atlas, items);
        bool inside = true;
        for (const auto& item : items) {
          inside = inside && item.rect.x >= box.x - kSlack && item.rect.xMax() <= box.xMax() + kSlack &&
                   item.rect.y >= box.y - kSlack && item.rect.yMax() <= box.yMax() + kSlack;
        }
        // Both conditions are needed: text that shrinks to fit may stay inside its box and still
        // be too small to read.
        EXPECT_TRUE(inside && scale >= kSmallestScale)
            << screen << " " << width << "x" << height << ": \"" << caption << "\" at " << PathOf(*node.object)
            << (inside ? " shrinks to " + std::to_string(scale) : std::string(" runs out of its box"));
        ++checked;
      }
    }
    // Without this, a scene that built no captions would pass with nothing checked.
    EXPECT_GT(checked, 0) << screen << " has no captions";
  }
};

TEST_F(CaptionFitTest, EveryCaptionFitsInBothLanguages) {
  for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{800, 600}}) {
    // The level is started afresh for each size, since the previous round left another scene
    // loaded with everything switched on.
    StartLevel(1, 1);
    CheckScene("level", width, height);
    world->LoadSceneNow(GameScenes::kMapScene);
    Frames(1);
    CheckScene("map", width, height);
    engine::Scene& loading = world->activeScene();
    // The loading interface is built straight into the active scene, with no scene load of its
    // own.
    LoadingSceneBuilder::Build(loading);
    Frames(1);
    CheckScene("loading", width, height);
  }
  // The screen size is global and would otherwise carry over into later tests.
  engine::Screen::Driver::Reset();
}

TEST(LineBreakingTest, ChineseWrapsBetweenIdeographsAndEnglishOnlyBetweenWords) {
  auto& atlas = engine::ui::GlyphAtlas::Shared();
  ASSERT_TRUE(atlas.ok());
  const engine::Rect box{0, 0, 300, 2000};
  auto lines = [&](const std::string& text, float& right, std::vector<float>& lefts) {
    std::vector<engine::ui::TextItem> items;
    const auto runs = engine::ParseRichText(text, engine::Color::White(), 40);
    // Wrapping is on and shrinking off, so a line that cannot be broken must run past the
    // 300-pixel width.
    engine::ui::LayOutText(runs, {box, 1, engine::TextAlignment::TopLeft, true, false}, atlas, items);
    std::vector<float> rows;
    right = 0;
    lefts.clear();
    for (const auto& item : items) {
      right = std::max(right, item.rect.xMax());
      // Tops are grouped in steps of 20 pixels, half the font size, because glyphs on one line
      // differ slightly in height: 81 and 85 both give 4, while 125 on the next line gives 6.
      const float row = std::round(item.rect.y / 20);
      if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
        rows.push_back(row);
        lefts.push_back(item.rect.x);
      }
    }
    return rows.size();
  };
  float right = 0;
  std::vector<float> lefts;
  // The sentence has 22 glyphs and no spaces. At about 40 pixels each, some seven fit in a row, so
  // it takes at least three rows, and breaking only at spaces would leave one long line.
  EXPECT_GE(lines("请阅读并同意我们的使用条款和隐私政策后继续。", right, lefts), 3u);
  EXPECT_LE(right, box.xMax() + 2);
  EXPECT_GE(lines("Please read and accept our terms of use and our privacy policy", right, lefts), 3u);
  EXPECT_LE(right, box.xMax() + 2);
}

TEST(SystemLanguageTest, TheLocaleSettingsAreReadInTheLibrarysOrder) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> env;
    bool chinese;
  };
  // LC_MESSAGES, LC_ALL and LANGUAGE each win over LANG, but an LC_ALL of "C" is passed over and
  // LANG decides.
  const std::vector<Case> cases = {
      {{{"LANG", "zh_TW.UTF-8"}}, true},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}}, true},
      {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, false},
      {{{"LANGUAGE", "zh_Hans:en"}, {"LANG", "en_GB.UTF-8"}}, true},
      {{{"LC_ALL", "C"}, {"LANG", "zh_HK.UTF-8"}}, true},
      {{}, false},
  };
  for (const Case& c : cases) {
    // Stands in for getenv, with null for an unset name, so the machine's own locale cannot affect
    // the result.
    const auto env = [&](const char* name) -> const char* {
      for (const auto& [key, value] : c.env) if (std::string(key) == name) return value;
      return nullptr;
    };
    EXPECT_EQ(LanguageController::SystemLanguageIsChinese(LanguageController::SystemLocale(env, {})), c.chinese)
        << (c.env.empty() ? "nothing set" : c.env.front().second);
  }
  const auto file = std::filesystem::temp_directory_path() / ("marbelon_locale_" + std::to_string(::getpid()));
  std::ofstream(file) << "# set by the installer\nLANG=\"zh_CN.UTF-8\"\n";
  // With no variable set, the file supplies LANG; its comment line is skipped and the quotes are
  // removed from the value.
  EXPECT_EQ(LanguageController::SystemLocale([](const char*) -> const char* { return nullptr; }, {file}), "zh_CN.UTF-8");
  std::filesystem::remove(file);
}

}  // namespace
