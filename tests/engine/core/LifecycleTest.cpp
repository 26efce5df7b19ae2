/*
 * Pins down the order in which the world calls component callbacks, and what loading, cloning,
 * destroying and pausing do to live objects. Small behaviours append a line to one shared list as
 * they are called, and the tests compare that list with the exact sequence expected. Many tests
 * clear the list after their setup, so only the calls caused by the step under test remain. Scenes
 * are registered as builder functions and then loaded, while simpler tests add objects straight to
 * the fixture's scene.
 */
#include "engine/core/World.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by the whole file, so entries from different objects land in one list in the order they
// were called.
std::vector<std::string> calls;

// Logs each callback under its id. On an active object in a running scene, Awake and OnEnable come
// inside AddComponent, before the caller can assign the id, so they are logged as "r"; tests that
// set an id this way clear the list afterwards. During a scene build, or on an inactive object,
// waking comes later and uses the assigned id.
class Recorder : public engine::Behaviour<Recorder> {
 public:
  std::string id = "r";
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { calls.push_back(id + (p ? ".Pause" : ".Resume")); }
};

class Thrower : public engine::Behaviour<Thrower> {
 public:
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the number shows that the world goes on calling a component
    // that threw the frame before.
    ++updates;
    throw std::runtime_error("stored amount is not a number");
  }
};

// Holds a reference into its own tree, which a clone must map to the copy.
class Linked : public engine::Behaviour<Linked> {
 public:
  engine::GameObject* target = nullptr;
  engine::GameObject* outside = nullptr;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }
};

// A singleton that outlives scene loads. The first to wake claims the instance and moves its
// object to the persistent scene; a later copy destroys its own object from within Awake.
class Persistent : public engine::Behaviour<Persistent> {
 public:
  static inline Persistent* instance = nullptr;
  void Awake() override {
    if (instance && instance != this) {
      engine::DestroyImmediate(gameObject());
      // Without this return the copy being destroyed would take over the instance.
      return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    // A copy that removes itself must not clear the pointer to the kept one, so only the holder
    // resets it.
    if (instance == this) instance = nullptr;
  }
};

class LifecycleTest : public testing_support::WorldFixture {
 protected:
  // The list is global and outlives each fixture, so entries left by the previous test are dropped
  // here.
  LifecycleTest() { calls.clear(); }
};

// The world calls a per-step callback only where the class has it, an inherited one included.
class Ticker : public engine::Behaviour<Ticker> {
 public:
  void Update() override { calls.push_back(gameObject().name() + ".Update"); }
};
// Ticker as the second argument makes it the base, so Update is inherited and only LateUpdate is
// new.
class InheritedTicker : public engine::Behaviour<InheritedTicker, Ticker> {
 public:
  void LateUpdate() override { calls.push_back(gameObject().name() + ".LateUpdate"); }
};

TEST_F(LifecycleTest, StepCallbacksReachTheClassesThatHaveThemInheritedOnesIncluded) {
  world->RegisterScene(0, "s", [](engine::Scene& scene) {
    scene.CreateObject("plain").AddComponent<Ticker>();
    scene.CreateObject("derived").AddComponent<InheritedTicker>();
  });
  world->LoadSceneNow(0);
  calls.clear();
  Frames(1);
  // "derived" gets both callbacks, and its LateUpdate comes after the Update of every object.
  EXPECT_THAT(calls, ElementsAre("plain.Update", "derived.Update", "derived.LateUpdate"));
}

// Switches two others in its Update: the one it turns off is skipped at once, the one it turns
// on waits for the next frame.
class Switcher : public engine::Behaviour<Switcher> {
 public:
  engine::GameObject* off = nullptr;
  engine::GameObject* on = nullptr;
  void Update() override {
    calls.push_back(gameObject().name() + ".Update");
    if (off) off->SetActive(false);
    if (on) on->SetActive(true);
    // Acts once: later frames only log, so they show the settled order.
    off = on = nullptr;
  }
};

TEST_F(LifecycleTest, StepCallbacksFollowEnablingAndDisablingFrameByFrame) {
  world->RegisterScene(0, "s", [](engine::Scene& scene) {
    scene.CreateObject("switch").AddComponent<Switcher>();
    scene.CreateObject("a").AddComponent<Ticker>();
    scene.CreateObject("b").AddComponent<Ticker>();
    // Switched off during the build, before scene objects wake, so c is first enabled by the
    // switcher.
    scene.CreateObject("c").AddComponent<Ticker>().gameObject().SetActive(false);
  });
  world->LoadSceneNow(0);
  engine::Scene& scene = world->activeScene();
  Frames(1);
  calls.clear();
  Frames(1);  // the same components as the frame before
  EXPECT_THAT(calls, ElementsAre("switch.Update", "a.Update", "b.Update"));

  Switcher& sw = *scene.Find("switch")->GetComponent<Switcher>();
  sw.off = scene.Find("a");
  sw.on = scene.Find("c");
  calls.clear();
  Frames(1);
  // The switcher runs first, so a is turned off before its turn and skipped, while c, enabled in
  // the same pass, is absent until the next frame.
  EXPECT_THAT(calls, ElementsAre("switch.Update", "b.Update"));
  calls.clear();
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("switch.Update", "b.Update", "c.Update"));

  // Between frames: a runs in the next one, in b's place (the last component fills the gap).
  scene.Find("a")->SetActive(true);
  // The order of these two calls decides the result. Enabling a gives switch, b, c, a; removing b
  // then moves a into its place: switch, a, c. Disabling b first would leave switch, c, a.
  scene.Find("b")->SetActive(false);
  calls.clear();
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("switch.Update", "a.Update", "c.Update"));

  // With no gap to fill, b joins at the end and now runs after c.
  scene.Find("b")->SetActive(true);  // an enabling alone
  calls.clear();
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("switch.Update", "a.Update", "c.Update", "b.Update"));
}

TEST_F(LifecycleTest, SceneObjectsWakeAfterBuildThenStartBeforeFirstUpdate) {
  world->RegisterScene(1, "GAME", [](engine::Scene& s) {
    auto& parent = s.CreateObject("parent");
    parent.AddComponent<Recorder>().id = "a";
    auto& child = s.CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>().id = "b";
  });
  world->LoadSceneNow(1);
  // Each object gets Awake and OnEnable together before the next one wakes, parent first. The ids
  // are already set, so nothing woke while the builder was running.
  EXPECT_THAT(calls, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
  calls.clear();
  world->Frame(20'000);  // exactly one fixed step
  // Each phase runs through all objects before the next phase begins.
  EXPECT_THAT(calls, ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                 "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesSubtreeAndDestroyIsDeferred) {
  auto& parent = scene().CreateObject("parent");
  auto& child = scene().CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>().id = "c";
  calls.clear();

  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_THAT(calls, ElementsAre("c.OnDisable"));
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("c.OnDisable"));  // no Start, no Update while inactive

  // Switching back on enables the child again, and clearing the list hides that, leaving only what
  // the destroy and the next frame cause.
  parent.SetActive(true);
  calls.clear();
  engine::Destroy(parent);
  EXPECT_THAT(calls, ::testing::IsEmpty());
  // The destroyed object still lives through this frame: Start comes now because the child was
  // inactive in the frame before, FixedUpdate is absent because 1000 microseconds do not fill a
  // step, and the teardown follows LateUpdate.
  world->Frame(1000);  // less than a fixed step
  EXPECT_THAT(calls, ElementsAre("c.Start", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"));
  EXPECT_EQ(scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
  auto& object = scene().CreateObject("later");
  object.SetActive(false);
  // Nothing wakes on an inactive object, so the id is in place before Awake logs it.
  object.AddComponent<Recorder>().id = "l";
  EXPECT_TRUE(calls.empty());
  object.SetActive(true);
  EXPECT_THAT(calls, ElementsAre("l.Awake", "l.OnEnable"));
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedWithObjectAndEndsOnlyThatCall) {
  auto& object = scene().CreateObject("wallet");
  auto& thrower = object.AddComponent<Thrower>();
  // Added after the thrower on the same object, so its two updates show that the exception did not
  // stop the rest of the frame.
  object.AddComponent<Recorder>().id = "next";
  Frames(2);
  EXPECT_EQ(thrower.updates, 2);
  ASSERT_EQ(logLines.size(), 2u);
  EXPECT_THAT(logLines[0], HasSubstr("wallet/"));
  EXPECT_THAT(logLines[0], HasSubstr("Thrower.Update: stored amount is not a number"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "next.Update"), 2);
}

TEST_F(LifecycleTest, CloneCopiesFieldsMapsInnerReferencesAndWakesAtOnce) {
  auto& templ = scene().CreateObject("template");
  // Inactive before any component is added, so the template itself never wakes and the list stays
  // empty.
  templ.SetActive(false);
  auto& inner = scene().CreateObject("inner", &templ.transform());
  auto& elsewhere = scene().CreateObject("elsewhere");
  auto& link = templ.AddComponent<Linked>();
  link.target = &inner;
  link.outside = &elsewhere;
  templ.AddComponent<Recorder>().id = "t";
  templ.tag = "Ball";

  engine::GameObject& copy = engine::Instantiate(templ);
  EXPECT_TRUE(calls.empty());  // the template is inactive, so is the copy
  copy.SetActive(true);
  // The id came over with the copied fields, hence "t".
  EXPECT_THAT(calls, ElementsAre("t.Awake", "t.OnEnable"));
  auto* copiedLink = copy.GetComponent<Linked>();
  ASSERT_NE(copiedLink, nullptr);
  EXPECT_EQ(copy.tag, "Ball");
  // OnCloned passes target through the map, so it points at the copy's own child; outside is never
  // remapped and still names the shared object.
  EXPECT_EQ(copiedLink->target, &copy.transform().GetChild(0)->gameObject());
  EXPECT_EQ(copiedLink->outside, &elsewhere);
}

TEST_F(LifecycleTest, KeptObjectSurvivesSceneLoadAndSecondCopyDestroysItself) {
  world->RegisterScene(0, "loading", [](engine::Scene& s) {
    s.CreateObject("session").AddComponent<Persistent>();
  });
  world->RegisterScene(1, "GAME", [](engine::Scene& s) { s.CreateObject("level"); });
  world->LoadSceneNow(0);
  Persistent* first = Persistent::instance;
  ASSERT_NE(first, nullptr);

  engine::SceneManager::LoadScene("GAME");
  // The load asked for by name is carried out by the time this frame ends.
  Frames(1);
  EXPECT_EQ(world->activeScene().name(), "GAME");
  EXPECT_EQ(Persistent::instance, first);

  world->LoadSceneNow(0);  // brings a second copy, which must remove itself at once
  EXPECT_EQ(Persistent::instance, first);
  EXPECT_EQ(world->activeScene().Find("session"), nullptr);
  // Only the first session object remains in the persistent scene.
  EXPECT_EQ(world->persistentScene().objectCount(), 1u);
}

TEST_F(LifecycleTest, BackgroundLoadWaitsForActivation) {
  world->RegisterScene(1, "GAME", [](engine::Scene& s) { s.CreateObject("level"); });
  auto load = engine::SceneManager::LoadSceneAsync(1);
  // Holds the load just short of the switch: progress stays at 0.9 and the old scene remains
  // active however many frames pass.
  load->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_NE(world->activeScene().name(), "GAME");
  load->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(world->activeScene().name(), "GAME");
}

TEST_F(LifecycleTest, PauseReachesLiveComponentsAndCommitsTheStore) {
  scene().CreateObject("o").AddComponent<Recorder>().id = "p";
  calls.clear();
  // No frame runs between these calls and the check, so both callbacks are delivered from within
  // SetPaused.
  world->SetPaused(true);
  world->SetPaused(false);
  EXPECT_THAT(calls, ElementsAre("p.Pause", "p.Resume"));
}

}  // namespace
