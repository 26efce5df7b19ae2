/*
 * Fills the remote values from one of three sources: a local file, the service's answer, or the
 * store. Start picks the file or begins a request, which Update polls until it finishes; each
 * failure falls back to LoadValues. A good file or answer goes through SetFromService, which also
 * saves the result for later launches. Whichever way it ends, `done` is set last, so a reader that
 * waits for it sees settled values.
 */
#include "game/services/ABTestingController.h"

#include "engine/core/KeptInstance.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/navigation/ServiceSettings.h"
#include "game/services/TreckEventsController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {
// Text as a 64-bit integer, or `fallback` when it is not one.
std::int64_t ParseInt64(const std::string& text, std::int64_t fallback) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too big
  // for 64 bits gives the fallback.
  return ec == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Gives a value as text whether it was sent as "5" or as 5, since anything but a string is dumped
// as JSON. A missing key gives an empty text, which ParseInt64 then turns into its fallback.
std::string Text(const nlohmann::json& values, const char* key) {
  const auto it = values.find(key);
  if (it == values.end()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

void ABTestingController::Awake() { engine::KeepOnlyInstance(instance, *this); }

void ABTestingController::OnDestroy() { engine::ForgetInstance(instance, *this); }

void ABTestingController::Start() {
  segment.clear();
  if (!valuesFile.empty()) return ApplyFile();
  // An endpoint set beforehand wins over the one in the settings.
  if (endpoint.empty()) endpoint = ServiceSettings::Url("remoteConfigUrl");
  if (endpoint.empty()) {
    engine::log::Info("no remote configuration address in services.json; stored values are used");
    LoadValues();
    done = true;
    return;
  }
  engine::log::Info("Fetching data...");
  request_ = std::make_shared<engine::HttpsGet>(endpoint, options);
}

void ABTestingController::Update() {
  // Once the answer is handled the request is dropped, so later frames stop here.
  if (!request_ || !request_->finished()) return;
  const engine::HttpsAnswer& answer = request_->answer();
  if (!answer.ok) {
    engine::log::Warning("Fetch encountered an error. (" + answer.error + "); stored values are used");
    LoadValues();
  } else if (!SetValues(answer.body)) {
    engine::log::Warning("remote configuration answer is not a JSON object; stored values are used");
    LoadValues();
  }
  done = true;
  // This must come last, because `answer` refers into the request.
  request_.reset();
}

// The file stands for both the scene's own values and the service's answer.
void ABTestingController::ApplyFile() {
  std::ifstream in(valuesFile);
  std::stringstream text;
  text << in.rdbuf();
  const auto values = nlohmann::json::parse(text.str(), nullptr, false);
  // The parser is told not to throw, so broken text comes back as a discarded value; a file that
  // did not open shows in the stream state.
  if (!in || values.is_discarded() || !values.is_object()) {
    engine::log::Error("remote values file " + valuesFile.string() + " is not a readable JSON object; stored values are used");
    LoadValues();
  } else {
    // SetFromService does not touch these three values but saves them along with the rest, so they
    // have to be set before it is called. A key that is missing from the file keeps the current
    // value.
    economy_type = ParseInt64(Text(values, "economy_type"), economy_type);
    rewarded_videos = ParseInt64(Text(values, "rewarded_videos"), rewarded_videos);
    golden_balls_mechanics = ParseInt64(Text(values, "golden_balls_mechanics"), golden_balls_mechanics);
    SetFromService(values);
  }
  done = true;
}

bool ABTestingController::SetValues(std::string_view answer) {
  const auto values = nlohmann::json::parse(answer, nullptr, false);
  if (values.is_discarded() || !values.is_object()) return false;
  engine::log::Info("Fetch completed successfully!");
  SetFromService(values);
  return true;
}

// A key missing from the answer goes to its fixed default, not to the value held before: no map,
// the default island price, timeout 0, tutorial 1 and no segment.
void ABTestingController::SetFromService(const nlohmann::json& values) {
  const auto map = values.find("is_map_to_show");
  // Only a JSON true or the string "true" counts; the number 1 reads as false.
  is_map_to_show = map != values.end() && (map->is_boolean() ? map->get<bool>() : Text(values, "is_map_to_show") == "true");
  island_price = Text(values, "island_price");
  if (island_price.empty()) island_price = kDefaultIslandPrice;
  SplitIslandPrice();
  interstitial_timeout = ParseInt64(Text(values, "interstitial_timeout"), 0);
  segment = Text(values, "Segment");
  ReportSegment();
  is_tutorial_to_show = ParseInt64(Text(values, "is_tutorial_to_show"), 1);
  SaveValues();
}

// Reads up to three prices parted by colons; a piece that is empty or not a number keeps the price
// held before. With 3, 6, 6 held, "4::9" gives 4, 6, 9 and "5" gives 5, 6, 6.
void ABTestingController::SplitIslandPrice() {
  std::array<int, 3> prices = island_prices;
  std::size_t from = 0;
  for (int& price : prices) {
    const std::size_t to = std::min(island_price.find(':', from), island_price.size());
    const std::string piece = island_price.substr(from, to - from);
    price = static_cast<int>(ParseInt64(piece, price));
    from = to + 1;
    // Past the end substr would throw. For "5" the size is 1 and `from` becomes 2, so the loop
    // ends after the first price.
    if (from > island_price.size()) break;
  }
  island_prices = prices;
}

void ABTestingController::ReportSegment() const {
  if (!segment.empty() && TreckEventsController::instance) TreckEventsController::instance->TreckSegment(segment);
}

// The names and the 0 or 1 form of the map flag must match what LoadValues reads.
void ABTestingController::SaveValues() const {
  auto& store = engine::Store();
  store.SetInt("economy_type_Save", static_cast<int>(economy_type));
  store.SetInt("rewarded_videos_Save", static_cast<int>(rewarded_videos));
  store.SetInt("golden_balls_mechanics_Save", static_cast<int>(golden_balls_mechanics));
  store.SetInt("is_map_to_show", is_map_to_show ? 1 : 0);
  store.SetString("island_price", island_price);
  store.SetInt("interstitial_timeout", static_cast<int>(interstitial_timeout));
  store.SetInt("is_tutorial_to_show", static_cast<int>(is_tutorial_to_show));
  store.SetInt("ABfirstSession", 1);
  store.SetString("segment", segment);
}

void ABTestingController::LoadValues() {
  const auto& store = engine::Store();
  // The value the object already holds is the default here, so a first launch without an answer
  // keeps the scene's own setting.
  economy_type = store.GetInt("economy_type_Save", static_cast<int>(economy_type));
  rewarded_videos = store.GetInt("rewarded_videos_Save", static_cast<int>(rewarded_videos));
  golden_balls_mechanics = store.GetInt("golden_balls_mechanics_Save", static_cast<int>(golden_balls_mechanics));
  is_map_to_show = store.GetInt("is_map_to_show", 0) == 1;
  island_price = store.GetString("island_price", kDefaultIslandPrice);
  // The three prices are not stored themselves, so they are worked out again from the text.
  SplitIslandPrice();
  interstitial_timeout = store.GetInt("interstitial_timeout", 0);
  is_tutorial_to_show = store.GetInt("is_tutorial_to_show", static_cast<int>(is_tutorial_to_show));
  segment = store.GetString("segment", "");
  ReportSegment();
}
