// The settings: vibration spacing and switch, the language, smooth edges, and the support mail.
#include "engine/services/Haptics.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Toggle.h"
#include "game/economy/StringFormats.h"
#include "game/services/AdIdentifier.h"
#include "game/ui/LangObjSwitch.h"
#include "game/ui/LanguageController.h"
#include "game/ui/SettingsController.h"
#include "game/ui/Vibrotap.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class SettingsTest : public testing_support::WorldFixture {
 protected:
  // The recording device is in place before the component exists, so every pulse of the test lands
  // in vibrator.
  void SetUp() override {
    engine::SetHaptics(&vibrator);
    vibrotap = &scene().CreateObject("vibrotap").AddComponent<Vibrotap>();
    Frames(1);
  }
  ~SettingsTest() override {
    // This flag is static and the language tests switch it, so it is put back for whatever test
    // runs next in the same process.
    StringFormats::useChineseSuffixes = false;
    engine::SetHaptics(nullptr);
  }
  engine::RecordingHaptics vibrator;
  Vibrotap* vibrotap = nullptr;
};

TEST_F(SettingsTest, VibrationsComeAtLeastATenthOfASecondApartAndOnlyWhenSwitchedOn) {
  struct Case {
    const char* what;
    int gapMs;
    VibrotapKind second;
    int pulses;
  };
  // The last column counts the pulses of both triggers together. With a minimum gap of 100 ms, a
  // second impact after 50 ms is dropped (1) and one after 150 ms passes (2). A warning gives no
  // pulse even after 150 ms, so only the first impact counts (1).
  const Case cases[] = {
      {"50 ms apart", 50, VibrotapKind::ImpactLight, 1},
      {"150 ms apart", 150, VibrotapKind::ImpactLight, 2},
      {"a warning between", 150, VibrotapKind::Warning, 1},
  };
  for (const Case& c : cases) {
    // Only the component's count starts again for each case. The device's list keeps growing,
    // which is why it holds 1 + 2 + 1 = 4 entries after the loop.
    vibrotap->pulses = 0;
    Frames(20);  // well apart from the case before
    Vibrotap::Trigger(VibrotapKind::ImpactLight);
    // The second argument is the frame's length in microseconds: a gap of 50 ms is passed as
    // 50000.
    Frames(1, c.gapMs * 1000);
    Vibrotap::Trigger(c.second);
    EXPECT_EQ(vibrotap->pulses, c.pulses) << c.what;
  }
  EXPECT_EQ(vibrator.pulses, (std::vector<int>{20, 20, 20, 20})) << "each pulse reaches the device, light impacts 20 ms";
  // The warning still restarted the spacing: a pulse right after it is dropped.
  Vibrotap::Trigger(VibrotapKind::Success);
  EXPECT_EQ(vibrotap->pulses, 1);

  store_->SetInt("vibroOn", 0);
  // Enough frames to get past the spacing, so the switch alone can be what stops the next pulse.
  Frames(20);
  Vibrotap::Trigger(VibrotapKind::ImpactHeavy);
  EXPECT_EQ(vibrotap->pulses, 1);
}

TEST_F(SettingsTest, TheLanguageComesFromTheChoiceElseFromTheSystem) {
  for (const char* locale : {"zh", "zh_CN.UTF-8", "zh_TW", "zh-Hant"}) EXPECT_TRUE(LanguageController::SystemLanguageIsChinese(locale)) << locale;
  // The empty string and "z" are shorter than the "zh" being looked for, so the check must cope
  // with both.
  for (const char* locale : {"", "C", "en_US.UTF-8", "z"}) EXPECT_FALSE(LanguageController::SystemLanguageIsChinese(locale)) << locale;

  // Stored before the component is created, since the choice is picked up as it starts. 1 is
  // Chinese here and 0 English, as the checks below show.
  store_->SetInt("language", 1);
  auto& language = scene().CreateObject("language").AddComponent<LanguageController>();
  EXPECT_TRUE(LanguageController::IsChinese());
  EXPECT_TRUE(StringFormats::useChineseSuffixes);
  language.ChangeLanguage(LanguageController::Language::eng);
  EXPECT_FALSE(StringFormats::useChineseSuffixes);
  EXPECT_EQ(store_->GetInt("language"), 0);
}

TEST_F(SettingsTest, ALanguagesOwnObjectShowsWheneverItsSwitchIsEnabled) {
  auto& language = scene().CreateObject("language").AddComponent<LanguageController>();
  language.ChangeLanguage(LanguageController::Language::eng);
  auto& holder = scene().CreateObject("titles");
  // Kept inactive until both objects are assigned, so that enabling the switch finds them set.
  holder.SetActive(false);
  auto& names = holder.AddComponent<LangObjSwitch>();
  names.engObj = &scene().CreateObject("english", &holder.transform());
  names.chineseObj = &scene().CreateObject("chinese", &holder.transform());
  holder.SetActive(true);
  EXPECT_TRUE(names.engObj->activeSelf());
  EXPECT_FALSE(names.chineseObj->activeSelf());
  language.ChangeLanguage(LanguageController::Language::chinese);
  // Off and on again, because the switch picks its object when it is enabled.
  holder.SetActive(false);
  holder.SetActive(true);
  EXPECT_FALSE(names.engObj->activeSelf());
  EXPECT_TRUE(names.chineseObj->activeSelf());
}

TEST_F(SettingsTest, TheSupportMailCarriesTheDetailsUrlEncoded) {
  const std::string id = AdIdentifier::Get();
  EXPECT_TRUE(AdIdentifier::LooksValid(id)) << id;
  EXPECT_EQ(AdIdentifier::Get(), id) << "made once, then kept";
  store_->SetString(AdIdentifier::kKey, "0000-not-ours");
  EXPECT_NE(AdIdentifier::Get(), id) << "a stored value that is not one of ours is replaced";
  // Each reserved character is escaped by its hex code: "Region: N/A" and a line break become
  // "Region%3A%20N%2FA%0A". A space has to be %20, as a mail program may show a "+" in a mailto
  // link literally.
  const std::string mail = SettingsController::SupportMail("help@example.org", "N/A", id);
  EXPECT_THAT(mail, StartsWith("mailto:help@example.org?subject=Marbelon%21&body=%0A%0A%0A"));
  EXPECT_THAT(mail, HasSubstr("Region%3A%20N%2FA%0A"));
  EXPECT_THAT(mail, HasSubstr("adid%3A%20" + id + "%0A"));
  EXPECT_THAT(mail, ::testing::Not(HasSubstr(" ")));
  EXPECT_THAT(mail, ::testing::Not(HasSubstr("+")));
}

TEST_F(SettingsTest, TheSmoothEdgesSwitchSetsTheSamplesAndTheNextPanelStartsFromThem) {
  // Builds a panel in the order that matters: the toggle is switched on before SetAA is
  // subscribed, so this first state cannot overwrite the samples. The frame at the end lets the
  // controller bring the toggle in line with antiAliasing.
  auto make = [&] {
    auto& object = scene().CreateObject("settings");
    auto& settings = object.AddComponent<SettingsController>();
    auto& toggle = scene().CreateObject("smooth", &object.transform()).AddComponent<engine::Toggle>();
    toggle.SetIsOn(true, false);  // as the panel is built
    toggle.onValueChanged.Subscribe([&settings](bool) { settings.SetAA(); });
    settings.aaToggle = &toggle;
    settings.aaOnImg = &scene().CreateObject("on", &object.transform());
    settings.aaOffImg = &scene().CreateObject("off", &object.transform());
    Frames(1);
    return &settings;
  };
  engine::RenderSettings::antiAliasing = 8;
  SettingsController* settings = make();
  EXPECT_TRUE(settings->aaOnImg->activeSelf());
  settings->aaToggle->SetIsOn(false);
  EXPECT_EQ(engine::RenderSettings::antiAliasing, 0);
  EXPECT_FALSE(settings->aaOnImg->activeSelf());
  EXPECT_TRUE(settings->aaOffImg->activeSelf());
  // The next level's panel, built switched on, shows what the game still draws with.
  engine::Destroy(settings->gameObject());
  Frames(1);
  // The old pointer belonged to the destroyed panel. With the samples at 0, the new toggle must go
  // from on to off without setting them back to 8.
  settings = make();
  EXPECT_FALSE(settings->aaToggle->isOn());
  EXPECT_EQ(engine::RenderSettings::antiAliasing, 0);
  settings->aaToggle->SetIsOn(true);
  EXPECT_EQ(engine::RenderSettings::antiAliasing, 8);
}

}  // namespace
