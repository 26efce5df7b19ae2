#pragma once
// RegionTool: the player's country, asked of an IP geolocation service (address in
// content/services.json, "geolocationUrl"). The request runs beside the frame loop; every
// failure (no address, no network, a refused certificate, a time-out, an answer that is not a
// JSON object) leaves the country unknown and sets `error`. Kept across scene loads: the
// settings and the support mail read the country the loading screen found; it is asked once.
#include "engine/core/Component.h"
#include "engine/services/HttpsGet.h"

#include <memory>
#include <string>
#include <string_view>

class RegionTool : public engine::Behaviour<RegionTool> {
 public:
  static inline RegionTool* instance = nullptr;
  static constexpr const char* kUnknown = "n/a";

  std::string cc = kUnknown;  // lower case once known
  bool error = false;
  std::string endpoint;            // empty: read from content/services.json at start
  engine::HttpsOptions options;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void SetRegion();
  bool finished() const { return finished_; }
  // Takes "cc" (text) and "error" (boolean) from a JSON object answer; false for anything else.
  bool ReadAnswer(std::string_view body);

 private:
  void Finish(const engine::HttpsAnswer& answer);
  std::shared_ptr<engine::HttpsGet> request_;  // shared: components are copied when cloned
  bool finished_ = false;
};
