#pragma once
// ABTestingController: the values that remote configuration may change, read by the features
// that use them. Fetched once per launch (content/services.json, "remoteConfigUrl") beside the
// frame loop, kept in the store for launches without network, and `done` once known either
// way. A file of values (`--remote-values FILE`) stands in for the service, so designers and
// tests can reach every variant. Kept across scene loads; a second copy removes itself at once.
#include "engine/core/Component.h"
#include "engine/services/HttpsGet.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

class ABTestingController : public engine::Behaviour<ABTestingController> {
 public:
  static inline ABTestingController* instance = nullptr;
  static constexpr const char* kDefaultIslandPrice = "3:6:6";
  // Set before the loading scene starts; empty asks the service.
  static inline std::filesystem::path valuesFile;

  std::int64_t economy_type = 1;         // 2 selects the alternative money to complete a level
  std::int64_t rewarded_videos = 1;      // 1 makes the reward offer buttons move about
  std::int64_t golden_balls_mechanics = 1;  // 2 switches the three-gold-balls event off
  bool is_map_to_show = false;
  std::string island_price = kDefaultIslandPrice;
  std::array<int, 3> island_prices{3, 6, 6};
  std::int64_t interstitial_timeout = 0;  // seconds
  std::int64_t is_tutorial_to_show = 1;   // 1 lets the first-level tutorial steps run
  std::string segment;
  bool done = false;
  std::string endpoint;  // empty: read from content/services.json at start
  engine::HttpsOptions options;

  // The live values, or the defaults when no controller exists (a level scene run on its own).
  static std::int64_t TutorialToShow() { return instance ? instance->is_tutorial_to_show : 1; }
  static std::int64_t EconomyType() { return instance ? instance->economy_type : 1; }
  static std::int64_t RewardedVideos() { return instance ? instance->rewarded_videos : 1; }
  static std::int64_t GoldenBallsMechanics() { return instance ? instance->golden_balls_mechanics : 1; }
  static bool Done() { return !instance || instance->done; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SaveValues() const;
  void LoadValues();
  // The service's answer: a JSON object of remote keys. False (nothing changed) for anything else.
  bool SetValues(std::string_view answer);

 private:
  void ApplyFile();
  void SetFromService(const nlohmann::json& values);
  void SplitIslandPrice();
  void ReportSegment() const;
  std::shared_ptr<engine::HttpsGet> request_;  // shared: components are copied when cloned
};
