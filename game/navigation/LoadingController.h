#pragma once
// LoadingController: the loading screen shown at every launch. The bar stands still, fills to
// one half, waits for the consent decision and then at most 3 s for the remote values, and the
// map follows. An earlier save format's level count becomes gears on the way out.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

class LoadingController : public engine::Behaviour<LoadingController> {
 public:
  static inline LoadingController* instance = nullptr;
  static constexpr float kFillSpeed = 0.4f;  // bar fill per real second
  static constexpr double kRemoteLimitSeconds = 3.0;
  static constexpr double kAfterRemoteSeconds = 1.5;

  float duration = 2.0f;  // seconds: the first wait, and the length of the ramp
  engine::Image* loadingFill = nullptr;
  float loadingProgress = 0.0f;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(loadingFill); }

  // Once per launch: the migration, then the map in the background.
  void Load();
  bool loaded() const { return loaded_; }
  // The earlier save kept only the level reached; the levels before it count as completed.
  static void MigrateOldSave();

 private:
  engine::Routine Loading();
  static bool ConsentMissing();
  bool loaded_ = false;
};
