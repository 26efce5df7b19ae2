// The country and the consent: what the lookup's answer means, who is asked, and the old
// version's save wiped only after a copy of it was made.
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/services/AdIdentifier.h"
#include "game/services/GDPRController.h"
#include "game/services/OldVersionChecker.h"
#include "game/services/RegionTool.h"
#include "support/LocalHttpsServer.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

class ConsentTest : public testing_support::WorldFixture {};

// The first four rows cover JSON that is an object and text that is not JSON. An object without
// "cc" still counts as readable and leaves the country at "n/a", while an array is valid JSON but
// refused. The code is also lower-cased: "DE" becomes "de".
TEST_F(ConsentTest, TheAnswersCountryDecidesWhoIsAsked) {
  struct Case {
    const char* body;
    bool readable;
    const char* cc;
    bool needsConsent;
  };
  for (const Case c : {Case{R"({"cc":"DE"})", true, "de", true}, Case{R"({"cc":"us"})", true, "us", false},
                       Case{R"({"country":"France"})", true, "n/a", false}, Case{"not json", false, "n/a", false},
                       Case{R"(["cc","DE"])", false, "n/a", false}}) {
    RegionTool region;
    EXPECT_EQ(region.ReadAnswer(c.body), c.readable) << c.body;
    EXPECT_EQ(region.cc, c.cc) << c.body;
    EXPECT_EQ(GDPRController::NeedsConsent(region.cc), c.needsConsent) << c.body;
  }
}

TEST_F(ConsentTest, AGermanPlayerIsAskedOverTheNetworkAndASelfSignedServerCountsAsUnknown) {
  testing_support::LocalHttpsServer server;
  if (!server.Start()) GTEST_SKIP() << "openssl is not available to run a local server";
  server.Serve("geo", R"({"cc":"DE"})");
  // The first pass names the server's own certificate as the CA file, so the connection verifies
  // and the country is read. The second leaves it out, so verification fails and the region ends
  // with error set and "n/a".
  for (const bool trusted : {true, false}) {
    auto& object = scene().CreateObject("region");
    auto& region = object.AddComponent<RegionTool>();
    region.endpoint = server.Url("geo");
    if (trusted) region.options.caFile = server.certificate();
    auto& gdpr = object.AddComponent<GDPRController>();
    gdpr.gdprCanvas = &scene().CreateObject("screen");
    // The screen starts hidden, so finding it active later proves that the controller opened it.
    gdpr.gdprCanvas->SetActive(false);
    // The answer comes over a real socket, so frames alone may run out too soon. Up to 400 rounds
    // of one frame and a 5 ms sleep give it at least two seconds.
    for (int i = 0; i < 400 && !gdpr.checkedCountry; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(gdpr.checkedCountry);
    EXPECT_EQ(region.cc, trusted ? "de" : "n/a");
    EXPECT_EQ(region.error, !trusted);
    // NeedsConsent answers false for "n/a", so the screen shown after a failed lookup rests on the
    // failure and not on the country list.
    EXPECT_TRUE(gdpr.gdprCanvas->activeSelf()) << "both a listed and an unknown country are asked";
    gdpr.Accept();
    EXPECT_EQ(engine::Store().GetInt(GDPRController::kAcceptedKey, 0), 1);
    // Both steps undo the pass: the next one must start without this region and without the stored
    // acceptance.
    engine::DestroyImmediate(object);
    engine::Store().DeleteAll();
  }
}

TEST_F(ConsentTest, ConsentWithdrawnFromTheSettingsForgetsTheIdAndIsAskedAgainAtTheNextStart) {
  auto& store = engine::Store();
  // These two keys describe a player who was asked before and said yes.
  store.SetInt(GDPRController::kOnceKey, 1);
  store.SetInt(GDPRController::kAcceptedKey, 1);
  // Read before the withdrawal, so that the id handed out afterwards can be compared with it.
  const std::string id = AdIdentifier::Get();
  auto& region = scene().CreateObject("region").AddComponent<RegionTool>();
  region.cc = "fr";
  auto make = [&](bool fromSettings) -> GDPRController& {
    auto& object = scene().CreateObject(fromSettings ? "settings consent" : "loading consent");
    auto& gdpr = object.AddComponent<GDPRController>();
    gdpr.askCountry = !fromSettings;
    gdpr.setGDPROnStart = !fromSettings;
    gdpr.gdprCanvas = &scene().CreateObject("screen");
    gdpr.gdprCanvas->SetActive(false);
    gdpr.acceptToggle = &scene().CreateObject("box").AddComponent<engine::Toggle>();
    gdpr.okButton = &scene().CreateObject("ok").AddComponent<engine::Button>();
    return gdpr;
  };
  GDPRController& settings = make(true);
  Frames(2);
  EXPECT_TRUE(settings.acceptToggle->isOn()) << "starting up reads the box from the store, withdrawing nothing";
  EXPECT_EQ(store.GetInt(GDPRController::kAcceptedKey, 0), 1);
  EXPECT_TRUE(settings.isInGDPRCountryCodeList);

  settings.Reopen();
  EXPECT_TRUE(settings.gdprCanvas->activeSelf());
  EXPECT_TRUE(settings.okButton->interactable);
  settings.acceptToggle->SetIsOn(false);
  EXPECT_FALSE(settings.okButton->interactable);
  settings.Close();
  EXPECT_FALSE(settings.gdprCanvas->activeSelf()) << "closing with the box unticked is allowed";
  // The default is 1 here, so a missing key would fail: the withdrawal has to write a zero.
  EXPECT_EQ(store.GetInt(GDPRController::kAcceptedKey, 1), 0);
  EXPECT_TRUE(GDPRController::Withdrawn());
  EXPECT_FALSE(store.HasKey(AdIdentifier::kKey));
  EXPECT_NE(AdIdentifier::Get(), id);

  // The next start asks again (France, or a lookup that fails: either way the screen shows).
  GDPRController& loading = make(false);
  Frames(2);
  EXPECT_TRUE(loading.gdprCanvas->activeSelf());
  loading.acceptToggle->SetIsOn(true);
  loading.Accept();
  EXPECT_FALSE(GDPRController::Withdrawn());
}

TEST_F(ConsentTest, AnOldSaveIsCopiedBesideItselfBeforeItIsWipedAndOnlyOnce) {
  const auto dir = std::filesystem::temp_directory_path() / ("marbelon_wipe_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    // The checker takes no store as an argument, so the file-backed one is made the global store
    // while it runs.
    auto store = engine::KeyValueStore::Open(dir / "save.db");
    engine::SetStore(store.get());
    store->SetInt("session_num", 12);
    store->SetString("0money", "123456");
    OldVersionChecker checker;
    checker.Awake();
    EXPECT_FALSE(store->HasKey("0money"));
    EXPECT_EQ(store->GetInt(OldVersionChecker::kOldUserKey, 0), 1);
    EXPECT_EQ(store->GetInt(OldVersionChecker::kCheckKey, 0), 1);
    // A second wipe would remove this value and the read below would return its default, 0.
    store->SetInt("session_num", 13);
    checker.Awake();  // the check has run: nothing is wiped again
    EXPECT_EQ(store->GetInt("session_num", 0), 13);
    // The fixture's store goes back before the local one is closed at the end of the block, or the
    // global pointer would outlive its store.
    engine::SetStore(store_.get());
  }
  std::filesystem::path copy;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Only the beginning of the copy's name is fixed, so rfind from position 0 is used as a prefix
    // test.
    if (entry.path().filename().string().rfind("save.db.before-wipe-", 0) == 0) copy = entry.path();
  }
  ASSERT_FALSE(copy.empty()) << "the wipe left no copy";
  auto kept = engine::KeyValueStore::Open(copy);
  EXPECT_EQ(kept->GetString("0money"), "123456");
  // 12 is the value from before the first Awake; the 13 written later must not show up in the
  // copy.
  EXPECT_EQ(kept->GetInt("session_num", 0), 12);
  // Closes the copy before its folder is removed.
  kept.reset();
  std::filesystem::remove_all(dir);

  // A fresh installation: nothing to wipe, and no returning-player gift.
  OldVersionChecker fresh;
  fresh.Awake();
  EXPECT_EQ(engine::Store().GetInt(OldVersionChecker::kOldUserKey, 0), 0);
}

}  // namespace
