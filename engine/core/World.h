#pragma once
// engine/core/World: the running game: scenes, the frame loop, routines and destruction.
//
// One World exists while the game runs (tests make their own). Frame order:
//   1. clocks advance (Time);
//   2. for each fixed step of game time that has come due: pending Starts, FixedUpdate, the
//      step hooks (the physics world steps and dispatches its events), routines waiting for
//      a fixed step;
//   3. pending Starts, Update, routines waiting for frames/seconds/conditions, LateUpdate;
//   4. the frame hooks (drawing);
//   5. routines waiting for the end of the frame;
//   6. deferred destruction, then a requested scene load;
//   7. the save store commits if its interval has passed.
// Scene loads always happen at the end of a frame; the store commits on every scene load, on
// pause and on quit.
#include "engine/core/CloneMap.h"
#include "engine/core/Scene.h"
#include "engine/time/RoutineScheduler.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// An engine service that lives as long as its world (the physics world, the renderer). Created
// on first use through World::GetModule and destroyed after every scene has been unloaded.
class WorldModule {
 public:
  virtual ~WorldModule() = default;
};

namespace detail {
// Each module class gets a slot number the first time it is asked for, so a lookup is one index
// instead of a type test per module (input queries and the main camera ask many times a frame).
inline std::size_t NextModuleSlot() {
  static std::atomic<std::size_t> next{0};
  return next.fetch_add(1);
}
template <class T>
std::size_t ModuleSlot() {
  static const std::size_t slot = NextModuleSlot();
  return slot;
}
}  // namespace detail

// A background scene load. The scene is built at the end of the frame after the request and
// waits there (progress 0.9) until allowSceneActivation is set; it goes live at the end of the
// next frame after that.
class SceneLoad {
 public:
  bool allowSceneActivation = true;
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class World;
  int buildIndex_ = -1;
  float progress_ = 0.0f;
  bool done_ = false;
  std::unique_ptr<Scene> built_;
};

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world of the running game; nullptr when none exists.
  static World* current();

  // --- scenes
  // Registering a build index again replaces what it builds (a test that starts another level).
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  void LoadScene(int buildIndex);
  void LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  // Builds and activates a scene now; for start-up and tests, never from inside a callback.
  void LoadSceneNow(int buildIndex);
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  int SceneIndexOf(std::string_view name) const;
  void DontDestroyOnLoad(GameObject& object);

  // --- objects
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  GameObject* Find(std::string_view name) const;

  // --- the loop
  void Frame(int64_t realMicros);
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // Ends the run: a focus loss first (if focused), the scenes unloaded, the store committed.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  using Hook = std::function<void()>;
  void AddFixedStepHook(Hook hook) { fixedStepHooks_.push_back(std::move(hook)); }
  void AddFrameHook(Hook hook) { frameHooks_.push_back(std::move(hook)); }

  // Modules are found by their exact class.
  template <class T>
  T& GetModule() {
    if (T* found = FindModule<T>()) return *found;
    auto made = std::make_unique<T>(*this);
    T& module = *made;
    modules_.push_back(std::move(made));
    const std::size_t slot = detail::ModuleSlot<T>();
    if (slots_.size() <= slot) slots_.resize(slot + 1, nullptr);
    slots_[slot] = &module;
    return module;
  }
  template <class T>
  T* FindModule() const {
    const std::size_t slot = detail::ModuleSlot<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }

  RoutineScheduler& routines() { return routines_; }
  std::size_t liveComponentCount() const { return live_.size(); }


  // --- used by GameObject, Component and Scene to keep callbacks in order
  void RefreshActivity(GameObject& object);
  void ActivateComponent(Component& component);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);

 private:
  struct Registered {
    int index;
    std::string name;
    SceneBuilder builder;
  };

  template <class F>
  void Call(Component& component, const char* callback, F&& f);
  template <class F>
  void ForEachLive(const char* callback, F&& f);
  template <class F>
  void ForEachRunning(uint8_t runs, const char* callback, F&& f);

  GameObject& CloneTree(const GameObject& original, Scene& scene, Transform* parent,
                        CloneMap& map, std::vector<Component*>& cloned);

  void RunFixedStep();
  void RunPendingStarts();
  void EndOfFrame();
  void ProcessDestroys();
  void ProcessSceneLoad();
  std::unique_ptr<Scene> BuildScene(int buildIndex);
  void ActivateBuiltScene(std::unique_ptr<Scene> scene);
  void UnloadScene(Scene& scene);
  void DestroySubtreeCallbacks(GameObject& object);
  void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
  std::size_t PushSubtree(GameObject& object);
  void FreeObject(GameObject& object);
  const Registered* FindRegistered(int buildIndex) const;

  std::vector<Registered> registered_;
  std::vector<WorldModule*> slots_;  // by detail::ModuleSlot, into modules_
  // Declared first so that it is destroyed last, after the scenes that use it.
  std::vector<std::unique_ptr<WorldModule>> modules_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  int requestedScene_ = -1;
  std::shared_ptr<SceneLoad> asyncLoad_;

  RoutineScheduler routines_;
  std::vector<Component*> live_;
  std::vector<Component*> running_;  // the live ones whose class has FixedUpdate, Update or LateUpdate
  // Each phase's share of running_, in its order, worked out again only after running_ changed:
  // in steady play most frames enable and disable nothing, and three phases a frame each
  // filtering every running component was a visible share of a light level's frame.
  struct PhaseList {
    std::vector<Component*> components;
    uint64_t runningVersion = 0;
  };
  std::array<PhaseList, 3> phaseLists_;
  uint64_t runningVersion_ = 1;
  std::vector<Component*> scratch_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startScratch_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  // Kept between frames so that destroying allocates nothing once they have grown: the
  // batches ProcessDestroys works through, and a stack of subtrees (a callback of one destroy
  // may destroy more while the first walks its own part).
  std::vector<GameObject*> destroyingObjects_;
  std::vector<Component*> destroyingComponents_;
  std::vector<GameObject*> subtrees_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Hook> fixedStepHooks_;
  std::vector<Hook> frameHooks_;
  int64_t fixedAccumulator_ = 0;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool processingDestroys_ = false;
};

// The running world's operations, as game code calls them.
inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return World::current()->Instantiate(original, parent);
}
inline void Destroy(GameObject& object) { World::current()->Destroy(object); }
inline void Destroy(Component& component) { World::current()->Destroy(component); }
inline void DestroyImmediate(GameObject& object) { World::current()->DestroyImmediate(object); }
inline void DontDestroyOnLoad(GameObject& object) { World::current()->DontDestroyOnLoad(object); }

struct SceneManager {
  static void LoadScene(int buildIndex) { World::current()->LoadScene(buildIndex); }
  static void LoadScene(std::string_view name) { World::current()->LoadScene(name); }
  static std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex) {
    return World::current()->LoadSceneAsync(buildIndex);
  }
  static Scene& GetActiveScene() { return World::current()->activeScene(); }
};

}  // namespace engine
