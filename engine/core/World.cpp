/*
 * Turns elapsed real time into game callbacks and owns the scenes they run in. Frame spends time
 * on fixed steps, then updates, hooks and routines, and leaves destruction and scene changes to
 * its end, when the passes over components are over. Activity flows down the object tree through
 * RefreshActivity, which wakes, enables or disables components and so keeps live_, running_ and
 * pendingStart_ in step. Destroy only queues; callbacks run first, then ownership passes to the
 * graveyards, so raw pointers in lists being walked still point at memory that exists. A scene or
 * copy that is not live can be assembled without waking anything.
 */
#include "engine/core/World.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/IndexedList.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <bit>
#include <exception>

namespace engine {
namespace {
// Names the world constructed last. A world that is destroyed clears it only if it still names
// that world, so a newer one keeps its place.
World* currentWorld = nullptr;

// For game time a frame longer than this counts as this long, so a stall (a debugger, a dragged
// window) does not fire a burst of physics steps. Real time always counts in full.
constexpr int64_t kMaxFrameMicros = 333'333;
// Matters only for short steps: a game delta of 333,333 with a 5,000 microsecond step has 66 steps
// due, so 64 run and the remaining time is dropped.
constexpr int kMaxFixedStepsPerFrame = 64;

void CommitStore() {
  if (HasStore()) Store().Commit();
}
}  // namespace

// Both scenes are live from the start, so objects made in them wake without a scene load. The
// index -1 is also what SceneIndexOf gives for an unknown name, so neither scene can be mistaken
// for a registered one.
World::World() {
  Time::Driver::Reset();
  persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1);
  persistent_->live_ = true;
  active_ = std::make_unique<Scene>(*this, "", -1);
  active_->live_ = true;
  currentWorld = this;
}

// Quit returns at once if it already ran. It goes before the pointer is cleared, so OnDisable and
// OnDestroy can still reach World::current().
World::~World() {
  Quit();
  if (currentWorld == this) currentWorld = nullptr;
}

World* World::current() { return currentWorld; }

// Component callbacks in this file all go through here, with the callback's name passed along; the
// hooks do not.
template <class F>
void World::Call(Component& component, const char* callback, F&& f) {
  GuardedCall(component, callback, std::forward<F>(f));
}

// `runs` must be exactly one of the three lowest bits, because its position picks the list: 0b100
// has two trailing zeros and selects phaseLists_[2].
template <class F>
void World::ForEachRunning(uint8_t runs, const char* callback, F&& f) {
  // As ForEachLive, over the components whose class has the callback: most (renderers,
  // colliders, interface pieces) have none and are not even in the list walked here. The
  // phase's list is a snapshot taken before its first callback, as ForEachLive's copy is: what
  // a callback enables waits for the next pass, and running_ changing marks the list stale
  // without touching the one being walked.
  PhaseList& phase = phaseLists_[static_cast<std::size_t>(std::countr_zero(runs))];
  // The lists start at version 0 and the world at 1, so the first pass of each phase builds its
  // list.
  if (phase.runningVersion != runningVersion_) {
    phase.components.clear();
    for (Component* c : running_) {
      if (c->runs_ & runs) phase.components.push_back(c);
    }
    phase.runningVersion = runningVersion_;
  }
  const std::vector<Component*>& components = phase.components;
  for (std::size_t i = 0, n = components.size(); i < n; ++i) {
    Component* c = components[i];
    // An earlier callback in this pass may have disabled or destroyed this component. Its flags
    // can still be read because destroyed objects wait in graveyard_ until the end of the frame.
    if (c->live_ && !c->destroyed_) Call(*c, callback, [&] { f(*c); });
  }
}

template <class F>
void World::ForEachLive(const char* callback, F&& f) {
  // Callbacks may enable or disable components: walk a copy, and skip what went away meanwhile.
  scratch_.assign(live_.begin(), live_.end());
  for (Component* c : scratch_) {
    if (c->live_ && !c->destroyed_) Call(*c, callback, [&] { f(*c); });
  }
}

// ---------------------------------------------------------------- activity and lifecycle

void World::RefreshActivity(GameObject& object) {
  // This early return is what holds callbacks back in a scene being built or a copy being
  // assembled; the owner of that work calls again once the scene is live.
  if (!object.scene_->live_) return;
  const Transform* parent = object.transform_.parent();
  const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  const bool active = parentActive && object.activeSelf_ && !object.destroyed_;
  // An unchanged result means nothing below can change either, so the walk stops. Setting
  // activeSelf_ under an inactive parent, for example, gives false both times.
  if (active == object.activeInHierarchy_) return;
  // Set before the callbacks, since ActivateComponent and the recursion into the children read it.
  object.activeInHierarchy_ = active;
  // Indexed, with the size read again each time, because a callback may add components to this
  // object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (active) {
      ActivateComponent(c);
    } else {
      DisableComponent(c);
      // DisableComponent leaves routines alone; they are stopped here because the whole object
      // went inactive.
      routines_.StopAll(c);
    }
  }
  for (std::size_t i = 0; i < object.transform_.children_.size(); ++i) {
    RefreshActivity(object.transform_.children_[i]->gameObject());
  }
}

// Awake runs once, when the object first becomes active, even if the component itself is disabled.
// The flag is set before the call so that a nested activation cannot run it twice.
void World::ActivateComponent(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Call(c, "Awake", [&] { c.Awake(); });
  }
  // Tested after Awake, which may have disabled the component or deactivated its object.
  if (c.enabled_ && c.owner_->activeInHierarchy_) EnableComponent(c);
}

// The lists and flags are complete before OnEnable runs, so a component that disables itself there
// is removed correctly.
void World::EnableComponent(Component& c) {
  if (c.live_ || c.destroyed_) return;
  c.live_ = true;
  c.runs_ = c.runs();
  AppendIndexed(live_, c, &Component::listIndex_);
  if (c.runs_ != 0) {
    AppendIndexed(running_, c, &Component::runIndex_);
    ++runningVersion_;
  }
  // Switching off and on before the first Start queues the component twice; RunPendingStarts skips
  // the second entry through started_.
  if (!c.started_) pendingStart_.push_back(&c);
  Call(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  RemoveIndexed(live_, c, &Component::listIndex_);
  // A component whose class has no per-frame callback never entered running_, and removing it
  // leaves the phase lists valid.
  if (c.runIndex_ >= 0) {
    RemoveIndexed(running_, c, &Component::runIndex_);
    ++runningVersion_;
  }
  Call(c, "OnDisable", [&] { c.OnDisable(); });
}

// Loops until nothing is queued, so a component enabled by another's Start gets its own Start in
// the same call, before the phase that follows. One that is no longer live is dropped here and
// queued again by its next EnableComponent.
void World::RunPendingStarts() {
  while (!pendingStart_.empty()) {
    startScratch_.swap(pendingStart_);
    for (Component* c : startScratch_) {
      if (c->started_ || !c->live_ || c->destroyed_) continue;
      c->started_ = true;
      Call(*c, "Start", [&] { c->Start(); });
    }
    startScratch_.clear();
  }
}

// ---------------------------------------------------------------- frame loop

void World::Frame(int64_t realMicros) {
  const int64_t gameDelta = Time::Driver::BeginFrame(std::max<int64_t>(realMicros, 0), kMaxFrameMicros);
  fixedAccumulator_ += gameDelta;
  const int64_t step = Time::fixedStepMicros();
  int steps = 0;
  // What is left carries over: with a step of 20,000, a delta of 50,000 runs two steps and keeps
  // 10,000 for the next frame.
  while (fixedAccumulator_ >= step) {
    fixedAccumulator_ -= step;
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    RunFixedStep();
  }
  // Needed again after the fixed steps: they may have enabled components, and a short frame may
  // have run no step at all.
  RunPendingStarts();
  ForEachRunning(Component::kRunsUpdate, "Update", [](Component& c) { c.Update(); });
  routines_.Resume(RoutineScheduler::Phase::AfterUpdate);
  ForEachRunning(Component::kRunsLateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
  for (const Hook& hook : frameHooks_) hook();
  routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
  EndOfFrame();
}

void World::RunFixedStep() {
  RunPendingStarts();
  Time::Driver::EnterFixedStep();
  ForEachRunning(Component::kRunsFixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
  for (const Hook& hook : fixedStepHooks_) hook();
  routines_.Resume(RoutineScheduler::Phase::AfterFixedStep);
  Time::Driver::LeaveFixedStep();
}

// Destroys come first, so objects queued during the frame get their callbacks while their scene is
// still the active one.
void World::EndOfFrame() {
  ProcessDestroys();
  ProcessSceneLoad();
  if (HasStore()) Store().Tick(Time::unscaledTime());
}

void World::SetPaused(bool paused) {
  ForEachLive("OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
  // Commits after the callbacks, so what they store is included; this happens on resuming as well
  // as on pausing.
  CommitStore();
}

void World::SetFocused(bool focused) {
  focused_ = focused;
  ForEachLive("OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::Quit() {
  if (quitDone_) return;
  // Set first, so a callback that calls Quit during the teardown returns at once.
  quitDone_ = true;
  // Closing the game is leaving it, as on a phone, where the focus always goes first: what
  // marks the moment of leaving (the island's time stamp) hears it before the scenes unload.
  if (focused_) SetFocused(false);
  // This commit keeps what the focus callbacks stored, before any teardown runs; the one at the
  // end adds what OnDisable and OnDestroy store.
  CommitStore();
  UnloadScene(*active_);
  UnloadScene(*persistent_);
  ProcessDestroys();
  graveyard_.clear();
  componentGraveyard_.clear();
  CommitStore();
}

// ---------------------------------------------------------------- objects

GameObject* World::Find(std::string_view name) const {
  // The active scene wins when both scenes hold an object of this name.
  if (GameObject* found = active_->Find(name)) return found;
  return persistent_->Find(name);
}

// Copies parents before children and records each original with its copy in `map`; OnCloned is
// left to Instantiate, when the map covers the whole tree.
GameObject& World::CloneTree(const GameObject& original, Scene& scene, Transform* parent,
                             CloneMap& map, std::vector<Component*>& cloned) {
  GameObject& copy = scene.CreateObject(original.name(), parent);
  copy.tag = original.tag;
  copy.layer = original.layer;
  // Written straight to the field, so no activity is worked out yet; Instantiate's RefreshActivity
  // applies it.
  copy.activeSelf_ = original.activeSelf_;
  map.Add(&original, &copy);
  map.Add(&original.transform(), &copy.transform());
  copy.transform().localPosition = original.transform().localPosition;
  copy.transform().localRotation = original.transform().localRotation;
  copy.transform().localScale = original.transform().localScale;
  for (const auto& component : original.components()) {
    if (component->destroyed()) continue;
    std::unique_ptr<Component> clone = component->CloneComponent();
    map.Add(component.get(), clone.get());
    cloned.push_back(clone.get());
    copy.Attach(std::move(clone));
  }
  for (const Transform* child : original.transform().children()) {
    CloneTree(child->gameObject(), scene, &copy.transform(), map, cloned);
  }
  return copy;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : *active_;
  // The copy is assembled with the scene's callbacks held back, so nothing in it wakes before
  // its references are mapped into the copy.
  CloneMap map;
  std::vector<Component*> cloned;
  // Restored rather than set to true: when a scene builder instantiates into its unfinished scene,
  // the copy must stay asleep until ActivateBuiltScene wakes it.
  const bool sceneWasLive = scene.live_;
  scene.live_ = false;
  GameObject& copy = CloneTree(original, scene, parent, map, cloned);
  scene.live_ = sceneWasLive;
  for (Component* c : cloned) Call(*c, "OnCloned", [&] { c->OnCloned(map); });
  RefreshActivity(copy);
  return copy;
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform_.children_) CollectSubtree(child->gameObject(), out);
}

// Uses subtrees_ as a stack: the caller walks from the returned start and shrinks back to it when
// done. If an outer destroy holds entries 0 to 4, a nested one starts at 5 and leaves those five
// untouched.
std::size_t World::PushSubtree(GameObject& object) {
  const std::size_t start = subtrees_.size();
  CollectSubtree(object, subtrees_);
  return start;
}

// The object stays active until the end of the frame. Queuing it twice has no effect.
void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &object) == pendingDestroy_.end())
    pendingDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.destroyed_) return;
  if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), &component) ==
      pendingComponentDestroy_.end())
    pendingComponentDestroy_.push_back(&component);
}

void World::DestroySubtreeCallbacks(GameObject& object) {
  // Leaving the hierarchy first gives every live component its OnDisable and stops routines.
  object.activeSelf_ = false;
  RefreshActivity(object);
  const std::size_t start = PushSubtree(object);
  // The end is fixed and entries are read by index, because an OnDestroy that destroys more pushes
  // onto the same vector and may reallocate it.
  const std::size_t end = subtrees_.size();
  for (std::size_t i = start; i < end; ++i) {
    GameObject* o = subtrees_[i];
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      routines_.StopAll(*c);
      // Marked before OnDestroy, so a Destroy call on itself from there is ignored. Components
      // that never woke get no OnDestroy.
      c->destroyed_ = true;
      if (c->awoken_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
  }
  subtrees_.resize(start);
}

// Runs after DestroySubtreeCallbacks. The subtree is collected, cut from its parent and handed to
// graveyard_; its pending Starts are erased because those pointers would outlive the objects.
void World::FreeObject(GameObject& object) {
  const std::size_t start = PushSubtree(object);
  object.transform_.Detach();
  for (std::size_t i = start; i < subtrees_.size(); ++i) {
    GameObject* o = subtrees_[i];
    for (auto& c : o->components_) std::erase(pendingStart_, c.get());
    if (std::unique_ptr<GameObject> owned = o->scene_->Release(*o)) graveyard_.push_back(std::move(owned));
  }
  subtrees_.resize(start);
}

// Callbacks and detaching happen now, but the memory lasts until ProcessDestroys next clears the
// graveyard.
void World::DestroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  DestroySubtreeCallbacks(object);
  FreeObject(object);
}

void World::ProcessDestroys() {
  // A callback that loads a scene from inside this loop leaves the work to the loop: its
  // batch lists are in use, and what it frees may still be on the stack above.
  if (processingDestroys_) return;
  processingDestroys_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{processingDestroys_};
  // Repeats because OnDestroy may queue further objects or components, which then go in this same
  // call.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // Copied, not moved: both lists keep their room for the next batch.
    destroyingObjects_.assign(pendingDestroy_.begin(), pendingDestroy_.end());
    pendingDestroy_.clear();
    for (GameObject* o : destroyingObjects_) {
      // Happens when a parent earlier in the batch took this child with it, or DestroyImmediate
      // got there first.
      if (o->destroyed_) continue;
      DestroySubtreeCallbacks(*o);
      FreeObject(*o);
    }
    destroyingObjects_.clear();
    destroyingComponents_.assign(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end());
    pendingComponentDestroy_.clear();
    for (Component* c : destroyingComponents_) {
      if (c->destroyed_) continue;
      DisableComponent(*c);
      routines_.StopAll(*c);
      c->destroyed_ = true;
      if (c->awoken_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
      std::erase(pendingStart_, c);
      auto& list = c->owner_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
        // Told only after the list has shrunk, so the owner no longer counts the removed
        // component.
        c->owner_->transform_.NoteSubtreeChanged();
        c->owner_->RecountHearing();
      }
    }
    destroyingComponents_.clear();
  }
  // Freed only now: a callback further up the stack may still hold a pointer into them.
  graveyard_.clear();
  componentGraveyard_.clear();
}

// Moves the whole tree from its topmost parent, even when called on a child. Root entry and
// ownership change scenes without any callback.
void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->transform_.parent()) root = &root->transform_.parent()->gameObject();
  if (root->scene_ == persistent_.get()) return;
  Scene& from = *root->scene_;
  std::vector<GameObject*> subtree;
  CollectSubtree(*root, subtree);
  std::erase(from.roots_, &root->transform_);
  persistent_->roots_.push_back(&root->transform_);
  for (GameObject* o : subtree) {
    if (auto owned = from.Release(*o)) persistent_->Adopt(std::move(owned));
  }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  Registered entry{buildIndex, std::move(name), std::move(builder)};
  // Replacing in place keeps each build index unique, which FindRegistered relies on when it
  // returns the first match.
  for (Registered& r : registered_) {
    if (r.index == buildIndex) {
      r = std::move(entry);
      return;
    }
  }
  registered_.push_back(std::move(entry));
}

const World::Registered* World::FindRegistered(int buildIndex) const {
  for (const Registered& r : registered_) {
    if (r.index == buildIndex) return &r;
  }
  return nullptr;
}

int World::SceneIndexOf(std::string_view name) const {
  for (const Registered& r : registered_) {
    if (r.name == name) return r.index;
  }
  return -1;
}

// Only records the request; the last valid one in a frame wins, and an unknown index leaves an
// earlier request standing.
void World::LoadScene(int buildIndex) {
  if (!FindRegistered(buildIndex)) {
    log::Error("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  requestedScene_ = buildIndex;
}

void World::LoadScene(std::string_view name) {
  const int index = SceneIndexOf(name);
  if (index < 0) {
    log::Error("no scene named \"" + std::string(name) + "\"");
    return;
  }
  requestedScene_ = index;
}

// An unknown index yields a handle that stays at progress 0 and is never done. A newer request
// takes the place of a waiting one, whose handle then never finishes either.
std::shared_ptr<SceneLoad> World::LoadSceneAsync(int buildIndex) {
  auto load = std::make_shared<SceneLoad>();
  load->buildIndex_ = buildIndex;
  if (!FindRegistered(buildIndex)) {
    log::Error("no scene with build index " + std::to_string(buildIndex));
    return load;
  }
  asyncLoad_ = load;
  return load;
}

void World::LoadSceneNow(int buildIndex) {
  if (auto scene = BuildScene(buildIndex)) ActivateBuiltScene(std::move(scene));
}

// Returns null for an unregistered index. If the builder throws a standard exception, the scene is
// still returned with what was built so far.
std::unique_ptr<Scene> World::BuildScene(int buildIndex) {
  const Registered* r = FindRegistered(buildIndex);
  if (!r) return nullptr;
  auto scene = std::make_unique<Scene>(*this, r->name, r->index);
  try {
    r->builder(*scene);
  } catch (const std::exception& e) {
    log::Error("scene \"" + r->name + "\" could not be built completely: " + e.what());
  }
  return scene;
}

// All roots get their callbacks before any is freed, so an OnDestroy can still reach objects under
// the other roots.
void World::UnloadScene(Scene& scene) {
  // Copy the roots: destroying detaches them from the list being walked.
  std::vector<Transform*> roots = scene.roots_;
  for (Transform* root : roots) {
    if (!root->gameObject().destroyed_) DestroySubtreeCallbacks(root->gameObject());
  }
  for (Transform* root : roots) FreeObject(root->gameObject());
}

// The old scene is unloaded, its queued destroys processed and the scene itself released before
// the new one goes live, so callbacks of the two do not mix. Roots are copied because Awake may
// add or move some. Start waits for the next frame.
void World::ActivateBuiltScene(std::unique_ptr<Scene> scene) {
  UnloadScene(*active_);
  ProcessDestroys();
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::move(scene);
  old.reset();
  active_->live_ = true;
  std::vector<Transform*> roots = active_->roots_;
  for (Transform* root : roots) RefreshActivity(root->gameObject());
  CommitStore();
}

void World::ProcessSceneLoad() {
  if (requestedScene_ >= 0) {
    // Cleared before loading, so a scene requested by an Awake in the new one is kept for the next
    // frame. A direct load also drops any waiting background load.
    const int index = std::exchange(requestedScene_, -1);
    asyncLoad_.reset();
    LoadSceneNow(index);
    return;
  }
  if (!asyncLoad_) return;
  SceneLoad& load = *asyncLoad_;
  if (!load.built_) {
    load.built_ = BuildScene(load.buildIndex_);
    load.progress_ = 0.9f;
    return;
  }
  if (!load.allowSceneActivation) return;
  // Emptying asyncLoad_ first lets the new scene's callbacks request another background load,
  // while `keep` holds this one alive for the lines below. Those callbacks still see isDone() as
  // false.
  auto keep = std::move(asyncLoad_);
  ActivateBuiltScene(std::move(load.built_));
  load.progress_ = 1.0f;
  load.done_ = true;
}

}  // namespace engine
